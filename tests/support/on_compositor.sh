#!/usr/bin/env bash
# Runs a command on one of the headless Wayland compositors desktops use, with a session bus of
# its own; OUTPUTS=two asks mutter and KWin for two outputs. A compositor that is not installed or
# does not start is a skip (status 77), except under CI, which installs them all.
#   tests/support/on_compositor.sh weston|mutter|kwin|sway -- command [argument ...]
set -euo pipefail
name=$1
[ "${2:-}" = "--" ] || { echo "usage: $0 weston|mutter|kwin|sway -- command ..." >&2; exit 2; }
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/start_compositor.sh
source "$here/start_compositor.sh"
work=$(mktemp -d)
chmod 0755 "$work"
pids=()
trap '[ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 0755 "$work/compositor"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=4 \
  4>"$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS
pids+=("$(cat "$work/bus.pid")")
if ! start_compositor "$name" "$work/compositor" "${OUTPUTS:-one}"; then
  [ -n "$compositor_pid" ] && pids+=("$compositor_pid")
  tail -20 "$work/compositor/compositor.log" >&2
  if [ "${CI:-}" = true ]; then
    echo "FAULT: $name $compositor_problem" >&2
    exit 1
  fi
  echo "SKIPPED: $name $compositor_problem" >&2
  exit 77
fi
pids+=("$compositor_pid")
WAYLAND_DISPLAY=$compositor_display QT_QPA_PLATFORM=wayland "$@"
