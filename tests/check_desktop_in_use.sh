#!/usr/bin/env bash
# Runs the session-desktop test on a real X server with a session bus of its own, where a stand-in
# for the desktop named tells its version, as GNOME Shell and KWin do; "none" starts none.
#   tests/support/on_xvfb.sh -- tests/check_desktop_in_use.sh TEST_BINARY gnome|kwin|none VERSION
set -euo pipefail
binary=$1 kind=$2 version=$3
fake=
trap '[ -n "$fake" ] && kill "$fake" 2>/dev/null || true' EXIT
if [ "$kind" != none ]; then
  # Debian's own Python, which has the GObject bindings (python3-gi).
  exec 3< <(exec "$(dirname "$0")/support/fake_desktop.py" "$kind" "$version")
  fake=$!
  if ! read -r -t 10 answer <&3 || [ "$answer" != ready ]; then
    echo "the stand-in for $kind did not take its name on the session bus within 10 s"
    exit 1
  fi
fi
QT_QPA_PLATFORM=xcb "$binary"
