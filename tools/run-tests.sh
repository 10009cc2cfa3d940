#!/usr/bin/env bash
# Builds everything and runs every test suite: a short run of each fuzz target, the optimised build, the
# ASan+UBSan build, the ThreadSanitizer stress suites, the Windows cross builds (x86-64 suites under Wine; the
# x86 modules compiled, linked and checked only) and the macOS back end on GNUstep. Works on a fresh Debian 12
# machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
# Each stage's heading says how long the run has taken so far, so a slow stage shows in CI's log.
started=$SECONDS
stage() { echo "=== $1 (at $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"; }

stage fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_targets
FUZZ_SECONDS=${FUZZ_SECONDS:-30} tools/run-fuzzers.sh build/fuzz

# preset, then the target to build ("all" for everything)
for step in "default all" "asan all" "tsan tsan_suites"; do
  read -r preset target <<<"$step"
  stage "$preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" --target "$target"
  ctest --preset "$preset" -j "$jobs" | tee -a "$summary"
done

stage windows
cmake --preset win64 -DVB_EDITOR_IMAGES_DIR="$PWD/build/default/resources/img" >/dev/null
cmake --build --preset win64 -j "$jobs"
tools/run-windows-tests.sh -j "$jobs" | tee -a "$summary"
cmake --preset win32 -DVB_EDITOR_IMAGES_DIR="$PWD/build/default/resources/img" >/dev/null
cmake --build --preset win32 -j "$jobs" --target VorlixBrindlemoss_vst3 VorlixBrindlemoss_aax
tools/check-windows-module.sh build/win64/VorlixBrindlemoss.vst3/Contents/x86_64-win/VorlixBrindlemoss.vst3
tools/check-windows-module.sh build/win32/VorlixBrindlemoss.vst3/Contents/x86-win/VorlixBrindlemoss.vst3
tools/check-windows-module.sh build/win32/plugin/VorlixBrindlemoss.aaxplugin GetEffectDescriptions

# The macOS back end on GNUstep, under an X server of its own.
stage gnustep
tools/run-gnustep-tests.sh "$jobs" | tee -a "$summary"

stage end
# One closing line over the runs.
awk '/tests passed, [0-9]+ tests failed out of/ { failed += $4; total += $NF }
     END { printf "total: %d passed, %d failed\n", total - failed, failed }' "$summary"
