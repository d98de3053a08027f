#!/usr/bin/env bash
# Installs everything the build, tests, benchmarks and fuzzing need on Debian 12.
# Idempotent: asks apt only for what is missing and updates its lists only then.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev      # unit tests
  libbenchmark-dev               # benchmarks under bench/
  libcli11-dev                   # surfscope-cli command line
  nlohmann-json3-dev             # JSON output of surfscope-cli and truth files
  qt6-base-dev                   # the desktop program
  clang libclang-rt-14-dev       # libFuzzer targets
  xvfb xauth                     # screenshots of the desktop program
  binutils                       # nm, for the export check
)

missing=()
for p in "${packages[@]}"; do
  [[ "$p" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  SUDO=sudo
else
  SUDO=
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
