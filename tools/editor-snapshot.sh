#!/usr/bin/env bash
# Writes a picture of the VorlixBrindlemoss editor, as the plug-in builds it from the images our
# build draws, for given parameter values and meter levels. Builds what it needs first.
set -euo pipefail

usage() {
  cat <<'TEXT'
usage: tools/editor-snapshot.sh [options] [OUT.png]

  --set NAME=VALUE     a parameter by the name a host shows, with a number in its unit (the unit may
                       follow it) or one of its value texts, read as vst3host process --param reads it:
                       --set "Track Type=Vocals" --set "Effect Amount=75" --set "Input Gain=-3 dB"
                       --set "Auto Input Gain=on"   (repeatable; a value outside the range is refused)
  --input-level DB     level the input meter shows, in dBFS (the meters span -21 to -15)
  --output-level DB    level the output meter shows, in dBFS
  --build-dir DIR      build folder (default build/snapshot)

OUT.png defaults to editor-snapshot.png.
TEXT
}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/snapshot"
out=editor-snapshot.png
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --set|--input-level|--output-level) args+=("$1" "${2:?$1 needs a value}"); shift 2 ;;
    --build-dir) build=${2:?--build-dir needs a folder}; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    -*) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done

"$root/tools/install-deps.sh"
(cd "$root" && cmake --preset default -B "$build" -DVB_BUILD_BENCH=OFF >/dev/null)
cmake --build "$build" --target editor-snapshot >/dev/null
"$build/tools/editorsnapshot/editor-snapshot" "$out" --images "$build" "${args[@]}"
echo "Editor snapshot: $out"
