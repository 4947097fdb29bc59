#!/usr/bin/env bash
# A message about an entry on a real X server with a window manager, as a user finds it: it stands
# over the main window, whose entry it names, whichever window was active when the compute
# started, and after OK the main window is active again with that entry's text selected, so that
# what the user types next replaces it. The compute starts as a screen reader starts it, by the
# button's accessible action, which works from either window. Every wait has its bound.
#   tests/support/on_xvfb.sh -- tests/entry_message_on_x11.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
start_session "$program" it_IT.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Where the main window draws the entry of the horizontal pixels, at 96 dots per inch.
text2="860 180"
# What the window managers' frames and rounding leave between two centres.
centre_slack=40

press_compute() {
  "$(dirname "$0")/support/press_button.py" "Dimensioni zendaro" "Calcola dimensioni zendaro"
}
active_id() { xdotool getactivewindow 2>/dev/null || true; }
is_active_id() { [ "$(active_id)" = "$1" ]; }
# The message is the active window under the program's title that is not the main window.
message_shown() { [ "$(active_id)" != "$window" ] && is_active "Dimensioni zendaro"; }
centre_of() {
  xdotool getwindowgeometry "$1" |
    awk '/Position:/ {split($2, p, ",")} /Geometry:/ {split($2, g, "x")}
         END {print p[1] + int(g[1] / 2), p[2] + int(g[2] / 2)}'
}
distance() {
  local ax ay bx by
  read -r ax ay <<<"$1"
  read -r bx by <<<"$2"
  echo $(((ax > bx ? ax - bx : bx - ax) + (ay > by ? ay - by : by - ay)))
}
holds_line() { clipboard | grep -qxF "$1"; }
copied_all_hold() {
  xdotool key ctrl+shift+c
  holds_line "$1"
}

# Away from the middle of the screen, where a message of no window would stand too.
xdotool windowmove "$window" 0 0

for from in "Altri dati" "Dimensioni zendaro"; do
  xdotool windowactivate "$window"
  within 5 "the main window to be active" is_active_id "$window" || exit 1
  # A bad entry, and the focus left on another one, its text selected by the Tab key.
  # shellcheck disable=SC2086 # two coordinates
  xdotool mousemove --window "$window" $text2 click 1 key ctrl+a type abc
  xdotool key shift+Tab
  if [ "$from" = "Altri dati" ]; then
    xdotool key ctrl+i
    within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
  fi
  printf 'untouched' | xclip -selection clipboard
  press_compute
  if ! within 5 "the message raised from $from" message_shown; then
    fail "from $from: no message"
    continue
  fi
  message=$(active_id)
  at=$(centre_of "$message") main=$(centre_of "$window")
  off=$(distance "$at" "$main")
  echo "from $from: the message's centre at $at, the main window's at $main"
  [ "$off" -le "$centre_slack" ] || fail "from $from: the message stands $off px off the main window"
  xdotool key Return
  if within 5 "the main window to be active after OK" is_active_id "$window"; then
    echo "ok: from $from, the main window is active after OK"
  else
    fail "from $from: after OK [$(active_name)] is active"
  fi
  # Typed into the entry the message named, in place of its text.
  xdotool type 1920
  press_compute
  if within 5 "the compute to take 1920 × 768" copied_all_hold "b/a = 2,50000"; then
    echo "ok: from $from, what was typed after OK replaced the bad entry"
  else
    fail "from $from: what was typed after OK did not replace the bad entry"
    ! message_shown || xdotool key Return
  fi
done

[ "$failures" -eq 0 ]
