#!/usr/bin/env bash
# Runs one Windows program under Wine: the CMake cross-compiling emulator of the mingw builds.
# Inside a session of tools/wine-session.sh (WINEPREFIX set) the program joins it; otherwise the run gets a
# session of its own that ends with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ]; then
  WINEDEBUG=-all exec wine "$@"
fi
eval "$("$here/wine-session.sh" start)"
trap '"$here/wine-session.sh" stop' EXIT
status=0
wine "$@" || status=$?
exit "$status"
