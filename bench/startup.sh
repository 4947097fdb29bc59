#!/usr/bin/env bash
# Times the program's start-up against a bare Qt window on a fresh Xvfb, interleaved, and
# prints the table. --short makes it one run with no warm-up, to keep it from rotting.
#   bench/startup.sh [--short] [BUILD_DIR]
set -euo pipefail
runs=(--runs 21 --warmup 3)
if [ "${1:-}" = "--short" ]; then
  runs=(--runs 1 --warmup 0)
  shift
fi
build=${1:-build/release}

runtime=$(mktemp -d)  # Qt wants a private runtime folder, and Xvfb's words go there too
# Xvfb picks a free display itself and tells which.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>"$runtime/xvfb.log")
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
if ! read -r -t 10 number <&3; then
  echo "$0: Xvfb did not start:" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi
display=:$number

# The compute button's middle, and the first result box, in window coordinates.
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime "$build/bench/launch_timer" "${runs[@]}" \
  --click 808,468 --watch 40,416,153,25 \
  "program=$build/app/dimensioni-zendaro" "floor=$build/bench/floor_window"
