#!/usr/bin/env bash
# The main job: simulate a deployment, process it, show the results.
set -euo pipefail
build=${1:-build}
cli="$build/app/cli/surfscope-cli"
if [[ ! -x "$cli" ]]; then
  echo "demo: surfscope-cli is not built yet; only the engine library exists so far." >&2
  exit 0
fi
