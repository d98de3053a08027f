#!/usr/bin/env bash
# The main job: simulate a one-day Tervo deployment, process it with every
# output, and show each burst's results beside the simulated truth.
set -euo pipefail
build=${1:-build}
cli="$build/app/cli/surfscope-cli"
if [[ ! -x "$cli" ]]; then
  echo "demo: $cli is not built" >&2
  exit 1
fi

out="$build/demo"
rm -rf "$out"
mkdir -p "$out"
data="$out/day.trv"

echo "== Simulating one day of hourly Tervo bursts (Hm0 1.5 m, Tp 10 s, from 270 degrees)"
"$cli" simulate --bursts 24 "$data"
echo
echo "== Processing with every output"
"$cli" process --force --outputs all "$data"
echo
echo "== Bursts: results beside the simulated truth (as realised in each burst)"

# The truth file is written one key per line: take hm0, tp and direction_from
# of each burst's "realised" block. The .wap columns depend on its layout:
# 23 or 21 columns for the surface-track methods, 17 for PUV and MLM.
awk '
  FNR == NR {
    if ($0 ~ /"realised"/) { inside = 1; n++; next }
    if (inside && $0 ~ /}/) { inside = 0; next }
    if (inside) {
      gsub(/[",]/, "")
      if ($1 == "hm0:") hm0[n] = $2
      if ($1 == "tp:") tp[n] = $2
      if ($1 == "direction_from:") dir[n] = $2
    }
    next
  }
  FNR == 1 {
    printf "%-5s %-19s %9s %9s %8s %8s %9s %9s\n", "burst", "time", "Hm0 (m)", "truth",
           "Tp (s)", "truth", "DirTp", "truth"
  }
  {
    if (NF >= 21) { h = $7; t = $12; d = $14 } else { h = $7; t = $9; d = $10 }
    b = FNR
    printf "%-5d %s-%s-%sT%s:%s:%s %9.2f %9.2f %8.2f %8.2f %9.2f %9.2f\n", b, $3, $1, $2, $4, $5,
           $6, h, hm0[b], t, tp[b], d, dir[b]
  }
' "$out/day.truth.json" "$out/day.wap"
echo
echo "Files in $out: the header day.whr and the results day.wap, .was, .wdr, .wds, .wcf, .wst."
