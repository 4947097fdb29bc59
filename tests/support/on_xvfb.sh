#!/usr/bin/env bash
# Runs a command on a real X server of its own: Xvfb on a display it picks itself, with a
# private session bus, so that tests meet the platform as users' programs do.
#   tests/support/on_xvfb.sh [Xvfb option ...] -- command [argument ...]
# The Xvfb options default to one 1920x1080 screen; DISPLAY is set for the command.
set -euo pipefail
# shellcheck source=SCRIPTDIR/x_client_session.sh
source "$(dirname "$0")/x_client_session.sh"
xvfb_options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  xvfb_options+=("$1")
  shift
done
[ "${1:-}" = "--" ] || { echo "usage: $0 [Xvfb option ...] -- command ..." >&2; exit 2; }
shift
[ ${#xvfb_options[@]} -gt 0 ] || xvfb_options=(-screen 0 1920x1080x24)

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
exec 3< <(exec Xvfb -displayfd 1 -nolisten tcp "${xvfb_options[@]}" 2>"$work/xvfb.log")
server=$!
if ! read -r -t 10 number <&3; then
  echo "$0: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$number
run_x_client "$work" "$@"
