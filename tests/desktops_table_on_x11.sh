#!/usr/bin/env bash
# The desktops' table of "Altri dati" on a real X server with a window manager, on a laptop's
# screen: after a compute the window is no taller than the screen, and the row of the desktop in
# use, first, shows in it without scrolling: its start, at least as tall as the titles' row, where
# its long cells go on below.
#   tests/support/on_xvfb.sh -screen 0 1366x768x24 -- tests/desktops_table_on_x11.sh PROGRAM \
#     XDG_CURRENT_DESKTOP ROW
set -euo pipefail
program=$1 desktop=$2 row=$3
# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
# shellcheck source=SCRIPTDIR/support/computing_on_x11.sh
source "$(dirname "$0")/support/computing_on_x11.sh"
start_session "$program" it_IT.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  XDG_CURRENT_DESKTOP="$desktop"
read_table() { "$(dirname "$0")/support/read_table.py" "$@"; }
screen_height=$(xdotool getdisplaygeometry | cut -d' ' -f2)

compute 14 2880 1800
xdotool key ctrl+i
within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
within 5 "Altri dati to take its width" settled || exit 1
titles=$(read_table titles)
first=${titles%%$'\n'*}
[ "$first" = "riga: $row (in uso)" ] || fail "the first row is read as [$first]"
# x y width height of the row's first cell, of the window and of the first column's title.
read -r x y width _ left top across down _ _ _ titles_height \
  <<<"$(read_table where "$row (in uso)")" || fail "no row is read as $row (in uso)"
echo "the row of $row at $x,$y, ${width} px wide; Altri dati at $left,$top ${across}×$down"
[ $((top + down)) -le "$screen_height" ] ||
  fail "Altri dati ends at $((top + down)), below the screen's $screen_height"
in_sight() {
  [ "$y" -ge "$top" ] && [ $((y + titles_height)) -le $((top + down)) ] &&
    [ "$x" -ge "$left" ] && [ $((x + width)) -le $((left + across)) ]
}
in_sight || fail "the row of the desktop in use is out of the window's sight"

[ "$failures" -eq 0 ]
