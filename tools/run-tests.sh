#!/usr/bin/env bash
# Builds everything and runs every test suite: the optimised build, the ASan+UBSan build, the
# ThreadSanitizer stress suites and a short run of each fuzz target. Works on a fresh Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

for preset in default asan tsan; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
tools/run-fuzzers.sh build/fuzz
