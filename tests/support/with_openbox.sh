#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY with openbox managing it, as a desktop's window
# manager would: windows are mapped, moved and resized by it, not at once by the program.
#   tests/support/with_openbox.sh command [argument ...]
set -euo pipefail
# shellcheck source=SCRIPTDIR/x11_session.sh
source "$(dirname "$0")/x11_session.sh"
start_openbox || exit 1
"$@"
