#!/usr/bin/env bash
# Runs every fuzz target found in the given build folder for a short, fixed time.
set -euo pipefail
build=${1:?usage: run-fuzzers.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
found=0
while IFS= read -r target; do
  found=1
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="$(dirname "$0")/../tests/fuzz-seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" $seeds
done < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" -eq 1 ] || echo "no fuzz targets built"
