#!/usr/bin/env bash
# Runs a command on a Wayland compositor of its own (weston, headless unless the options name
# another backend), on a socket no other run uses, so that tests meet the Wayland platform as
# users' programs do.
#   tests/support/on_weston.sh [weston option ...] -- command [argument ...]
# WAYLAND_DISPLAY is set for the command, DISPLAY unset.
set -euo pipefail
weston_options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  weston_options+=("$1")
  shift
done
[ "${1:-}" = "--" ] || { echo "usage: $0 [weston option ...] -- command ..." >&2; exit 2; }
shift

work=$(mktemp -d)
compositor=
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
# A data folder of its own too, for the list of screens compared.
export XDG_DATA_HOME=$work/data
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=wayland-zendaro-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --log="$work/weston.log" "${weston_options[@]}" &
compositor=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "$0: weston did not start:" >&2
  cat "$work/weston.log" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket
unset DISPLAY QT_QPA_PLATFORM
"$@"
