#!/usr/bin/env bash
# Where "Altri dati" opens on a real X server with a window manager, on a 1920×1080 screen: each
# time it opens, beside the main window on the side with room, wherever the main window has been
# moved while it was closed and however wide it was then.
#   tests/support/on_xvfb.sh -- tests/more_figures_placement_on_x11.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
# shellcheck source=SCRIPTDIR/support/computing_on_x11.sh
source "$(dirname "$0")/support/computing_on_x11.sh"
start_session "$program" it_IT.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
main_width=$(width_of "$window")
closed() { [ -z "$(more_figures)" ]; }
main_at() { [ "$(left_of "$window")" -ge "$1" ] && [ "$(left_of "$window")" -le $(($1 + 16)) ]; }

# Beside the main window on the side given, and on the screen; or, with room on neither side,
# against the screen's edge, covering the main window no more than the wider side makes it.
stands() {
  local side=$1 shown main_left left width right_room slack=4
  shown=$(more_figures)
  [ -n "$shown" ] || return
  main_left=$(left_of "$window") left=$(left_of "$shown") width=$(width_of "$shown")
  [ "$left" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] || return
  right_room=$((screen_width - main_left - main_width))
  case $side in
    right) [ "$left" -ge $((main_left + main_width)) ] ;;
    left) [ $((left + width)) -le "$main_left" ] ;;
    edge)
      [ "$left" -le "$slack" ] || [ $((left + width)) -ge $((screen_width - slack)) ] || return
      local covered=$((width - (main_left > right_room ? main_left : right_room)))
      [ $((left + width - main_left)) -le $((covered + slack)) ] ||
        [ $((main_left + main_width - left)) -le $((covered + slack)) ]
      ;;
  esac
}

compute 27 2560 1440
xdotool key ctrl+i
within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
# Each case: where the main window is moved to while "Altri dati" is closed, the screen computed
# then, which makes it wider or narrower than it was, and where it should open. The figures of
# -15,6" take 360 px, those of 24" 1920×1080 at least 545 and of 27" 2560×1440 865: more than the
# 469 px either side of the main window in the middle of the screen, less than the 946 beside it
# at an edge.
middle=$(((screen_width - main_width) / 2)) right_edge=$((screen_width - main_width - 2))
for case in "$right_edge 24 1920 1080 left" "$middle -15.6 1920 1080 right" \
  "$right_edge 27 2560 1440 left" "$middle 24 1920 1080 edge" "$middle -15.6 1920 1080 right" \
  "0 27 2560 1440 right"; do
  read -r x diagonal pixels_h pixels_v side <<<"$case"
  xdotool key Escape
  within 5 "Altri dati to close" closed || exit 1
  xdotool windowmove "$window" "$x" 40
  within 5 "the main window to stand at $x" main_at "$x" || exit 1
  compute "$diagonal" "$pixels_h" "$pixels_v" || exit 1
  xdotool key ctrl+i
  within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
  what="main window at $(left_of "$window")..$(($(left_of "$window") + main_width)), $diagonal\""
  if within 5 "Altri dati to stand $side" stands "$side"; then
    echo "ok: $what: Altri dati at $(left_of "$(more_figures)"), $(width_of "$(more_figures)") px wide"
  else
    fail "$what: Altri dati at $(left_of "$(more_figures)"), $(width_of "$(more_figures)") px wide, not $side"
  fi
done

[ "$failures" -eq 0 ]
