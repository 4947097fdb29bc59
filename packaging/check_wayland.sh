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
work=$(mktemp -d)
chmod 0755 "$work"
pids=()
trap '[ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
start_compositor_session "$compositor" "$work"

# Italian figures, and Qt's accessibility bridge on though no screen reader asked for it.
env WAYLAND_DISPLAY="$compositor_display" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=it_IT.UTF-8 \
  "$work/prefix/bin/dimensioni-zendaro" >"$work/client.log" 2>&1 &
pids+=($!)

echo "$compositor:"
if ! PYTHONPATH="$here/../tests/support" \
  "$here/check_wayland_window.py" "$work/client.log" "$id" "${pids[-1]}"; then
  grep -v "^\[" "$work/client.log" | head -20
  tail -20 "$work/compositor/compositor.log"
  exit 1
fi
