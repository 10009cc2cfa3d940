#!/usr/bin/env bash
# Instructions per stereo frame of the product chain, counted by callgrind inside the bundle's VST 3
# process call, for each case of bench_plugin_product_chain. The benchmark instruments only its timed
# blocks, which follow a second of warm-up, so the count is that of the settled chain.
# usage: bench/plugin/instructions_per_frame.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: instructions_per_frame.sh BUILD_DIR}
bench="$build/bench/plugin/bench_plugin_product_chain"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for name in Vocals_FET Guitar_Opto GenericInstrument_VCA; do
  for block in 512 64; do
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" '--toggle-collect=IPlugVST3::process*' \
      "$bench" --benchmark_filter="/$name/$block\$" --benchmark_min_time=0.5 >/dev/null 2>&1
    # Every call of the process call and its inclusive cost, summed over the places it is called from
    # (callgrind names a function once, then refers to it by its number).
    read -r calls cost < <(awk '
      /^c?fn=\([0-9]+\) IPlugVST3::process\(/ { s = substr($0, index($0, "(") + 1); id = substr(s, 1, index(s, ")") - 1) }
      /^cfn=/ { inside = id != "" && $0 ~ ("^cfn=\\(" id "\\)"); next }
      inside && /^calls=/ { split($1, c, "="); calls += c[2]; getline; cost += $2; inside = 0 }
      END { print calls, cost }' "$out")
    awk -v n="$name/$block" -v calls="$calls" -v cost="$cost" -v block="$block" \
      'BEGIN {printf "%-28s %8.0f instructions per frame (%d calls)\n", n, cost / (calls * block), calls}'
  done
done
