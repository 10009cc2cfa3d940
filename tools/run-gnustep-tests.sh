#!/usr/bin/env bash
# The macOS back end on GNUstep: configures and builds the gnustep preset's AppKit tests and the bundle folder,
# runs them (and the plain rules) under an Xvfb server of their own, and writes a picture of the product's editor
# in a GNUstep window (build/gnustep/editor-gnustep.png). GNUstep would start its notification centre (gdnc) and
# pasteboard server (gpbs) on first use and leave them holding this job's output open, so they are started here
# with their output redirected and stopped by their own pids, as is the X server.
#   tools/run-gnustep-tests.sh [build jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-3}"
logs="build/gnustep/daemons"

cmake --preset gnustep >/dev/null
cmake --build --preset gnustep -j"$jobs" --target framework_mac_cocoa_tests framework_mac_rules_tests VorlixBrindlemoss_vst3 \
  gnustep-editor-shot

mkdir -p "$logs"
pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# The first free display number from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

gdnc --no-fork >"$logs/gdnc.log" 2>&1 &
pids+=($!)
gpbs --no-fork >"$logs/gpbs.log" 2>&1 &
pids+=($!)
sleep 0.5

ctest --test-dir build/gnustep --output-on-failure -L gnustep </dev/null
ctest --test-dir build/gnustep --output-on-failure -R '^(Cocoa|MacOS|Pixel|BundleImage)' </dev/null

# The product's editor in a GNUstep window, for a person to look at.
build/gnustep/tools/gnustepshot/gnustep-editor-shot build/gnustep/gnustep-bundle/VorlixBrindlemoss.bundle \
  build/gnustep/editor-gnustep.png >"$logs/editor-shot.log" 2>&1
echo "editor picture: build/gnustep/editor-gnustep.png"
