#!/usr/bin/env bash
# Runs every fuzz target of the given build folder for a short, fixed time. libFuzzer's running commentary
# goes to a log beside the corpus; the final statistics, and the whole log on a finding, are printed.
set -euo pipefail
build=${1:?usage: run-fuzzers.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
seeds_root="$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz-seeds"
found=0
while IFS= read -r target; do
  found=1
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  log="$build/fuzz-corpus/$name.log"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$seeds_root/$name" ] && seeds=("$seeds_root/$name")
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz target $name found a fault"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" -eq 1 ] || { echo "no fuzz targets built"; exit 1; }
