#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and starts the installed program on one of the
# headless Wayland compositors desktops use; check_wayland_window.py then reads its window from
# the protocol log and through the accessibility bus. A compositor that is not installed or does
# not start is skipped, by name (status 77), except under CI, which installs them all.
#   packaging/check_wayland.sh BUILD_DIR APP_ID weston|mutter|kwin|sway
set -euo pipefail
build=$1 id=$2 compositor=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../tests/support/start_compositor.sh
source "$here/../tests/support/start_compositor.sh"
[ -n "${compositor_binaries[$compositor]:-}" ] || { echo "no such compositor: $compositor" >&2; exit 2; }
work=$(mktemp -d)
chmod 0755 "$work"
pids=()
trap '[ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -m 0755 "$work/compositor"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# A session bus of its own, which the accessibility bus starts from.
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=4 \
  4>"$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS
pids+=("$(cat "$work/bus.pid")")

if ! start_compositor "$compositor" "$work/compositor"; then
  if [ -n "$compositor_pid" ]; then
    pids+=("$compositor_pid")
    tail -20 "$work/compositor/compositor.log"
  fi
  # Under CI, which installs them all, a fault; elsewhere a skip that says which and why.
  if [ "${CI:-}" = true ]; then
    echo "FAULT: $compositor $compositor_problem"
    exit 1
  fi
  echo "SKIPPED: $compositor $compositor_problem"
  exit 77
fi
pids+=("$compositor_pid")

# Italian figures, and Qt's accessibility bridge on though no screen reader asked for it.
env WAYLAND_DISPLAY="$compositor_display" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=it_IT.UTF-8 \
  "$work/prefix/bin/dimensioni-zendaro" >"$work/client.log" 2>&1 &
pids+=($!)

echo "$compositor:"
if ! "$here/check_wayland_window.py" "$work/client.log" "$id" "${pids[-1]}"; then
  grep -v "^\[" "$work/client.log" | head -20
  tail -20 "$work/compositor/compositor.log"
  exit 1
fi
