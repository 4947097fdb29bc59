#!/usr/bin/env bash
# Copies results with the keyboard alone on a real X server with a window manager, where the
# keys, the menus and the clipboard are the platform's own: Shift+F10 and the Menu key open the
# focused control's menu, its items copy one result or all, and Ctrl+C copies a result box's
# selection; the window's keys do the same in "Altri dati", where Ctrl+Q ends the program, and
# Ctrl+R opens the ruler from both. The
# clipboard is read by another program, as a user's paste would. Every wait has its bound.
#   tests/support/on_xvfb.sh -- tests/keyboard_copying_on_x11.sh PROGRAM LOCALE SEPARATOR
set -euo pipefail
program=$1 locale=$2 separator=$3

# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
start_session "$program" "$locale"


# Waits up to 5 s for the clipboard to hold what `what` should have put there.
expect_clipboard() {
  # Only a comma between digits is a decimal separator: "100 %, 1366×768" keeps its own.
  local what=$1 expected
  expected=$(printf '%s' "$2" | sed "s/\([0-9]\),\([0-9]\)/\1$separator\2/g")
  holds() { [ "$(clipboard)" = "$1" ]; }
  # All the results end with a line for each desktop of the table: those after sway's, of the
  # desktops added since, are the model's tests' to check.
  [ "${3:-}" = "then more desktops" ] && holds() { [[ "$(clipboard)" == "$1"* ]]; }
  if within 5 "the clipboard to hold [$expected]" holds "$expected"; then
    echo "ok: $what"
  else
    fail "$what: the clipboard holds [$(clipboard)], not [$expected]"
  fi
}

# Results of 15.6" at 1366x768, the entries the window starts with.
all_results="b = 34,54 cm
a = 19,42 cm
larghezza pixel = 0,25 mm
altezza pixel = 0,25 mm
b/a = 1,77865

b = 13,60 pollici
a = 7,65 pollici
larghezza pixel = 0,2529 mm
altezza pixel = 0,2529 mm
densità = 100,5 PPI
formato = ≈ 16:9
distanza oltre cui i pixel non si distinguono = 87 cm
distanza massima per una vista da cinema = 64,5 cm: la larghezza b, 34,54 cm, da qui occupa 30° della vista, b / (2 · tan 15°)
distanza consigliata per l'home theatre = 47,4 cm: la larghezza b, 34,54 cm, da qui occupa 40° della vista, b / (2 · tan 20°)
angolo di vista dove i pixel non si distinguono = 22,5°: la larghezza b, 34,54 cm, vista da 87 cm, 2 · arctan(b / (2 · 87 cm))
GNOME 43 = 100 %, 1366×768
GNOME 48 = 100 %, 1366×768 (frazionaria: 100 %, 1366×768)
GNOME 49 = 100 %, 1366×768 (frazionaria: 100 %, 1366×768)
GNOME 50 = 100 %, 1366×768
Plasma 5.27 = 100 %, 1366×768
Plasma 6.3 = 100 %, 1366×768
Plasma 6.7 = 100 %, 1366×768
sway = 100 %, 1366×768"
# Where the window draws the result box of a, at 96 dots per inch.
side_a_box_middle="116 468"

# The focus starts in the diagonal's entry; the fourth Tab reaches the button.
xdotool key --delay 50 Tab Tab Tab Tab space
in_menu shift+F10 "Down Return"
expect_clipboard "Shift+F10 on the button, Copia b" "34,54"
in_menu Menu "Down Down Down Down Down Return"
expect_clipboard "Menu key on the button, Copia b/a" "1,77865"
xdotool key shift+Tab
in_menu shift+F10 "Down Down Return"
expect_clipboard "Shift+F10 on the option button, Copia a" "19,42"
xdotool key shift+Tab
in_menu Menu "Up Up Up Up Up Return"
expect_clipboard "Menu key on an entry, Copia tutti i risultati" "$all_results" "then more desktops"
printf 'untouched' | xclip -selection clipboard
xdotool key ctrl+shift+c
expect_clipboard "Ctrl+Shift+C" "$all_results" "then more desktops"

# Tab selected the entry's text: Ctrl+C copies that, and once it is gone the result's selection.
# shellcheck disable=SC2086 # two coordinates
xdotool mousemove --window "$window" $side_a_box_middle click --repeat 2 --delay 80 1
xdotool key ctrl+c
expect_clipboard "Ctrl+C with the entry's own selection" "768"
xdotool key End ctrl+c
expect_clipboard "Ctrl+C with a result selected" "19,42"

# After all those menus, which showed its item and key, Ctrl+I still opens Altri dati, active,
# and the Tab key there reaches its first figure, which Ctrl+C copies; the window's keys work
# there as in the main window. Escape closes it.
open_more_figures() {
  xdotool key ctrl+i
  within 5 "Altri dati to be active" is_active "Altri dati"
}
if open_more_figures; then
  echo "ok: Ctrl+I opens Altri dati"
  xdotool key Tab shift+Tab ctrl+c
  expect_clipboard "Ctrl+C on Altri dati's first figure" "34,54 cm = 13,60 pollici"
  xdotool key ctrl+shift+c
  expect_clipboard "Ctrl+Shift+C in Altri dati" "$all_results" "then more desktops"
  printf 'untouched' | xclip -selection clipboard
  in_menu shift+F10 "Up Up Up Up Up Return"
  expect_clipboard "Shift+F10 in Altri dati, Copia tutti i risultati" "$all_results" "then more desktops"
  xdotool key ctrl+i
  within 5 "Altri dati to stay active after Ctrl+I" is_active "Altri dati" ||
    fail "Ctrl+I in Altri dati left it"
  xdotool key Escape
  within 5 "the main window to be active" is_active "Dimensioni zendaro" ||
    fail "Escape left Altri dati active"
else
  fail "Ctrl+I did not open Altri dati"
fi

# Ctrl+R opens the ruler from either window; Escape closes it.
ruler_closed() { ! xdotool search --onlyvisible --name "^Righello$" >/dev/null; }
for from in "Dimensioni zendaro" "Altri dati"; do
  [ "$from" = "Dimensioni zendaro" ] || open_more_figures || fail "Ctrl+I did not open Altri dati"
  xdotool key ctrl+r
  if within 5 "the ruler to be active" is_active "Righello"; then
    echo "ok: Ctrl+R in $from opens the ruler"
  else
    fail "Ctrl+R in $from did not open the ruler"
  fi
  xdotool key Escape
  within 5 "the ruler to close" ruler_closed || fail "Escape left the ruler open"
done
xdotool key Escape

# Ctrl+Q in Altri dati ends the program, as it does in the main window.
ended() { ! kill -0 "$app"; }
if open_more_figures; then
  xdotool key ctrl+q
  within 10 "the program to end after Ctrl+Q in Altri dati" ended || fail "Ctrl+Q did not end it"
else
  fail "Ctrl+I did not open Altri dati again"
fi

[ "$failures" -eq 0 ]
