#!/usr/bin/env bash
# Runs the Windows test suites of a cross build (default build/win64) under Wine, in one Wine session:
# one prefix and one Xvfb display for all of them, stopped at the end. The Linux build's tests that compare it
# with the Windows build (label "windows" in build/default) run in the same session, given the same ctest arguments.
#   tools/run-windows-tests.sh [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
eval "$("$root/tools/wine-session.sh" start)"
trap '"$root/tools/wine-session.sh" stop' EXIT
status=0
ctest --test-dir "$root/build/win64" --output-on-failure "$@" || status=$?
if [ -f "$root/build/default/CTestTestfile.cmake" ]; then
  ctest --test-dir "$root/build/default" --output-on-failure "$@" --label-regex '^windows$' || status=$?
fi
exit "$status"
