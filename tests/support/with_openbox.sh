#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY with openbox managing it, as a desktop's window
# manager would: windows are mapped, moved and resized by it, not at once by the program.
#   tests/support/with_openbox.sh command [argument ...]
set -euo pipefail
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$0: openbox did not start" >&2; exit 1; }
"$@"
