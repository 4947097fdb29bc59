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
start_compositor_session "$name" "$work" "${OUTPUTS:-one}"
WAYLAND_DISPLAY=$compositor_display QT_QPA_PLATFORM=wayland "$@"
