#!/usr/bin/env bash
# The main job: renders audio through the VorlixBrindlemoss VST 3 bundle the way a host does (the
# command-line host loads the bundle through GetPluginFactory), then prints the input and output levels
# and the gain reduction. Installs missing Debian packages and builds what it needs first.
set -euo pipefail

usage() {
  cat <<'TEXT'
usage: tools/render.sh [options] [IN.wav]

Renders IN.wav (default: a built-in test signal, 4 s of drums then 4 s of a sung vowel, 48 kHz stereo)
through the VorlixBrindlemoss VST 3 plug-in and writes the result.

  --type NAME        Track Type, for example "Vocals" or "Acoustic kick drum" (default "Generic Instrument")
  --amount PERCENT   Effect Amount, 0 to 100 (default 100)
  --input-gain DB    Input Gain, -15 to 15 (default 0)
  --output-gain DB   Output Gain, -15 to 15 (default 0)
  --out OUT.wav      where the processed audio goes (default render-out.wav)
  --block N          host block size in frames (default 512)
  --build-dir DIR    build folder (default build/render)

Track types: "Acoustic kick drum", "Electronic kick drum", "Snare", "Tom", "Cymbals", "Room", "Bass",
"Guitar", "Acoustic Instruments", "Synthesizers", "Drums Loop", "Master Bus", "Vocals", "Generic Instrument".
TEXT
}

root=$(cd "$(dirname "$0")/.." && pwd)
type="Generic Instrument"
amount=100
input_gain=0
output_gain=0
out=render-out.wav
block=512
build="$root/build/render"
input=""
while [ $# -gt 0 ]; do
  case "$1" in
    --type) type=${2:?--type needs a name}; shift 2 ;;
    --amount) amount=${2:?--amount needs a percentage}; shift 2 ;;
    --input-gain) input_gain=${2:?--input-gain needs a value in dB}; shift 2 ;;
    --output-gain) output_gain=${2:?--output-gain needs a value in dB}; shift 2 ;;
    --out) out=${2:?--out needs a file name}; shift 2 ;;
    --block) block=${2:?--block needs a frame count}; shift 2 ;;
    --build-dir) build=${2:?--build-dir needs a folder}; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    -*) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) [ -z "$input" ] || { echo "only one input file" >&2; exit 2; }; input=$1; shift ;;
  esac
done
if [ -n "$input" ] && [ ! -f "$input" ]; then
  echo "no such file: $input" >&2
  exit 1
fi

"$root/tools/install-deps.sh"

echo "Building the VST 3 bundle and the command-line host in $build ..."
(cd "$root" && cmake --preset default -B "$build" -DCMAKE_BUILD_TYPE=Release -DVB_BUILD_TESTS=OFF -DVB_BUILD_BENCH=OFF >/dev/null)
cmake --build "$build" --target VorlixBrindlemoss_vst3 vst3host testsignal >/dev/null

bundle="$build/VorlixBrindlemoss.vst3"
host="$build/tools/vst3host/vst3host"
signal="$build/tools/testsignal/testsignal"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$input" ]; then
  input="$work/test-signal.wav"
  "$signal" generate "$input"
  echo "Input: built-in test signal (drums, then voice)"
else
  echo "Input: $input"
fi

settings=(--param "Track Type=$type" --param "Effect Amount=$amount"
          --param "Input Gain=$input_gain" --param "Output Gain=$output_gain" --block "$block")
echo "Track Type \"$type\", Effect Amount $amount %, Input Gain $input_gain dB, Output Gain $output_gain dB"
"$host" process "$bundle" "$input" "$out" "${settings[@]}" >/dev/null

# The compressors do nothing 100 dB down, so a quiet rendering brought back up is the same chain without
# compression; the difference to the real rendering is the gain reduction.
"$signal" scale "$input" "$work/quiet.wav" -100
"$host" process "$bundle" "$work/quiet.wav" "$work/quiet-out.wav" "${settings[@]}" >/dev/null
"$signal" scale "$work/quiet-out.wav" "$work/uncompressed.wav" 100

echo "Output: $out"
"$signal" levels "$input" "$out" "$work/uncompressed.wav"
