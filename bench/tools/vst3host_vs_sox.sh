#!/usr/bin/env bash
# The main job against sox on the same long synthesized file, in one run, runs alternating so that both see
# the same machine:
#   - the whole render (vst3host process, "Vocals" at 100 %) against sox's comparable chain: two high-passes,
#     a low-pass, two shelves, two peaks and a compander (target: the render at least 2x as fast);
#   - the host with the plug-in bypassed against a plain sox copy: the host's own I/O overhead (target:
#     within 2x of the copy);
#   - the same render and sox chain on a file of 2 s of loud white noise followed by digital silence (the rest
#     of SECONDS): silence after loud audio must not slow the render down (target: at most the time on noise);
#   - the host's peak memory (maximum resident set) on a 1-minute and a 60-minute file (target: the same).
# Prints the median time of each and the ratios.
# usage: bench/tools/vst3host_vs_sox.sh [BUILD_DIR] [SECONDS]   (defaults: build/default, 120)
# RUNS=N sets the number of runs of each (default 5); MEMORY=0 skips the memory comparison (it writes
# about 1.4 GB of temporary files).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
seconds=${2:-120}
runs=${RUNS:-5}
host="$build/tools/vst3host/vst3host"
bundle="$build/VorlixBrindlemoss.vst3"
for needed in "$host" "$bundle"; do
  [ -e "$needed" ] || { echo "missing $needed: build the targets vst3host and VorlixBrindlemoss_vst3 first" >&2; exit 1; }
done
command -v sox >/dev/null || { echo "sox is not installed (Debian package sox)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Stereo 48 kHz 32-bit float: pink noise with a slow tremolo, so the compressors have something to do.
synthesize() {  # seconds file
  sox -V1 -n -r 48000 -c 2 -e floating-point -b 32 "$2" synth "$1" pinknoise tremolo 1.5 90 vol 0.5
}

# Stereo 48 kHz 32-bit float: 2 s of white noise at 0.9 peak, then exact zeros up to the length.
synthesize_loud_then_silent() {  # seconds file
  sox -V1 -n -r 48000 -c 2 -e floating-point -b 32 "$work/loud.wav" synth 2 whitenoise vol 0.9
  sox -V1 "$work/loud.wav" "$2" pad 0 "$(($1 - 2))"
}

render() { "$host" process "$bundle" "$1" "$work/render.wav" --param "Track Type=Vocals" --param "Effect Amount=100" >/dev/null; }
bypass() { "$host" process "$bundle" "$1" "$work/bypass.wav" --param "Bypass=on" >/dev/null; }
sox_chain() {
  sox -V1 "$1" "$work/sox-chain.wav" highpass 100 highpass 100 lowpass 15000 bass 6 300 treble 9 2400 \
    equalizer 400 1.5q -3 equalizer 2500 1q 2 compand 0.001,0.065 6:-40,-40,-30,-25 -3
}
sox_copy() { sox -V1 "$1" "$work/sox-copy.wav"; }

seconds_of() {  # command... : wall time in seconds
  local start=$EPOCHREALTIME
  "$@"
  echo "$EPOCHREALTIME $start" | awk '{printf "%.4f\n", $1 - $2}'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "Synthesizing $seconds s of 48 kHz stereo float ..."
synthesize "$seconds" "$work/long.wav"
synthesize_loud_then_silent "$seconds" "$work/quiet.wav"
for name in render sox_chain bypass sox_copy render_quiet sox_chain_quiet; do : >"$work/$name.times"; done
for ((run = 1; run <= runs; ++run)); do
  for name in render sox_chain bypass sox_copy; do seconds_of "$name" "$work/long.wav" >>"$work/$name.times"; done
  seconds_of render "$work/quiet.wav" >>"$work/render_quiet.times"
  seconds_of sox_chain "$work/quiet.wav" >>"$work/sox_chain_quiet.times"
done
for name in render sox_chain bypass sox_copy render_quiet sox_chain_quiet; do
  declare "time_$name=$(median <"$work/$name.times")"
done

printf 'median of %d runs on %s s of audio\n' "$runs" "$seconds"
printf '  vst3host render (Vocals, 100 %%)   %7.3f s\n' "$time_render"
printf '  sox chain                          %7.3f s\n' "$time_sox_chain"
printf '  vst3host bypassed                  %7.3f s\n' "$time_bypass"
printf '  sox copy                           %7.3f s\n' "$time_sox_copy"
printf '  vst3host render, 2 s loud + silence %6.3f s\n' "$time_render_quiet"
printf '  sox chain, 2 s loud + silence       %6.3f s\n' "$time_sox_chain_quiet"
awk -v r="$time_render" -v s="$time_sox_chain" 'BEGIN {q = s / r; printf "render is %.2fx as fast as the sox chain (target at least 2x): %s\n", q, (q >= 2) ? "met" : "MISSED"}'
awk -v b="$time_bypass" -v c="$time_sox_copy" 'BEGIN {q = b / c; printf "bypassed host takes %.2fx the sox copy (target at most 2x): %s\n", q, (q <= 2) ? "met" : "MISSED"}'
awk -v q="$time_render_quiet" -v n="$time_render" -v s="$time_sox_chain_quiet" 'BEGIN {printf "render of loud + silence takes %.2fx the render of noise (target at most 1x): %s; %.2fx as fast as the sox chain on it\n", q / n, (q <= n) ? "met" : "MISSED", s / q}'

if [ "${MEMORY:-1}" != 0 ]; then
  peak() { /usr/bin/time -f %M "$host" process "$bundle" "$1" "$work/memory.wav" --param "Track Type=Vocals" 2>&1 >/dev/null | tail -1; }
  synthesize 60 "$work/one-minute.wav"
  one=$(peak "$work/one-minute.wav")
  rm -f "$work/memory.wav"
  synthesize 3600 "$work/one-hour.wav"
  hour=$(peak "$work/one-hour.wav")
  printf 'peak memory: %d KB for 1 minute, %d KB for 60 minutes: %s\n' "$one" "$hour" \
    "$(awk -v a="$one" -v b="$hour" 'BEGIN {print (b - a < 0.05 * a + 1024) ? "flat (target met)" : "GROWS (target MISSED)"}')"
fi
