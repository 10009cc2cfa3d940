#!/usr/bin/env bash
# A Wine session for running Windows test programs: a fresh WINEPREFIX and an Xvfb display of its own.
#   eval "$(tools/wine-session.sh start)"   exports WINEPREFIX, DISPLAY, WINEDEBUG and VB_WINE_XVFB_PID
#   tools/wine-session.sh stop              stops that session's wineserver and Xvfb, removes the prefix
set -euo pipefail

start() {
  local prefix fifo display xvfb
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/vb-wine.XXXXXX")
  fifo="$prefix.display"
  mkfifo "$fifo"
  # Xvfb writes the display number it took to the descriptor once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 20 display <"$fifo" || { kill "$xvfb" 2>/dev/null; rm -rf "$prefix" "$fifo"; echo "Xvfb did not start" >&2; exit 1; }
  rm -f "$fifo"
  # The first start builds the prefix; doing it here keeps that time out of the first test's timeout.
  WINEPREFIX=$prefix DISPLAY=:$display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    wine wineboot --init >/dev/null 2>&1 </dev/null
  echo "export WINEPREFIX=$prefix DISPLAY=:$display WINEDEBUG=-all VB_WINE_XVFB_PID=$xvfb"
}

stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  if [ -n "${VB_WINE_XVFB_PID:-}" ]; then
    kill "$VB_WINE_XVFB_PID" 2>/dev/null || true
    wait "$VB_WINE_XVFB_PID" 2>/dev/null || true
  fi
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
