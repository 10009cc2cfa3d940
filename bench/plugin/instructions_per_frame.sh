#!/usr/bin/env bash
# Instructions per stereo frame of the product chain, counted by callgrind inside the bundle's VST 3
# process call, for each case of bench_plugin_product_chain.
# usage: bench/plugin/instructions_per_frame.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: instructions_per_frame.sh BUILD_DIR}
bench="$build/bench/plugin/bench_plugin_product_chain"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for name in Vocals_FET Guitar_Opto GenericInstrument_VCA; do
  for block in 512 64; do
    valgrind --tool=callgrind --callgrind-out-file="$out" '--toggle-collect=IPlugVST3::process*' \
      "$bench" --benchmark_filter="/$name/$block\$" --benchmark_min_time=0.5 >/dev/null 2>&1
    # The call count and inclusive cost recorded for the process call itself.
    read -r calls cost < <(awk '/^cfn=\([0-9]+\) IPlugVST3::process\(/ {found = 1; next}
                                found && /^calls=/ {split($1, c, "="); calls = c[2]; next}
                                found {print calls, $2; exit}' "$out")
    awk -v n="$name/$block" -v calls="$calls" -v cost="$cost" -v block="$block" \
      'BEGIN {printf "%-28s %8.0f instructions per frame (%d calls)\n", n, cost / (calls * block), calls}'
  done
done
