#!/usr/bin/env bash
# "Altri dati" on a real X server with a window manager, as a user finds it: its width follows its
# figures, long or short; figures too small to show say so; "Copia" copies the whole value with
# nothing selected; the desktops' table and the drawing are read aloud, the table's cells copied with
# plain spaces; a double click on a result fills the primary
# selection, which the middle button pastes.
#   tests/support/on_xvfb.sh -- tests/more_figures_on_x11.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
# shellcheck source=SCRIPTDIR/support/computing_on_x11.sh
source "$(dirname "$0")/support/computing_on_x11.sh"
start_session "$program" it_IT.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Where the main window draws the result box of a.
side_a="116 468"

# Two screens compared: every section there is, at the width they want.
pair() {
  compute 24 1920 1080
  compute 27 2560 1440
}
compute 24 1920 1080
xdotool key ctrl+i
within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
pair
normal=$(width_of "$(more_figures)")
echo "Altri dati for 24\" 1920×1080 then 27\" 2560×1440: $normal px wide"
main_left=$(left_of "$window")
main_right=$((main_left + $(width_of "$window")))
beside() {
  local left
  left=$(left_of "$(more_figures)")
  [ "$left" -ge "$main_right" ] || [ $((left + $(width_of "$(more_figures)"))) -le "$main_left" ]
}
echo "main window from $main_left to $main_right; Altri dati at $(left_of "$(more_figures)")"
beside || fail "Altri dati covers the main window"

# A diagonal of 1e100: figures of a hundred digits, which Altri dati shows in scientific form.
compute 1e100 1366 768
long=$(width_of "$(more_figures)")
echo "for 1e100\" 1366×768: $long px wide"
[ "$long" -le $((normal * 5 / 4)) ] || fail "a long value widened Altri dati to $long px"
beside || fail "Altri dati covers the main window after a long value"
copied_all | grep -qxF "densità = < 0,1 PPI" || fail "1e100\" at 1366×768: no '< 0,1 PPI'"
pair
again=$(width_of "$(more_figures)")
echo "for the two again: $again px wide"
[ "$again" -eq "$normal" ] || fail "after a normal compute again it is $again px wide, not $normal"
# A negative diagonal has few figures, and no table of desktops: the window shrinks to them.
compute -15.6 1920 1080
few=$(width_of "$(more_figures)")
echo "for -15,6\" 1920×1080: $few px wide"
[ "$few" -lt $((normal * 3 / 4)) ] || fail "with few figures it is still $few px wide"

# Distances too small for whole centimetres are not 0.
for screen in "27 1e-308 1e308" "1e-5 1e5 1e-5"; do
  # shellcheck disable=SC2086
  compute $screen
  copied_all | grep -qxF "distanza oltre cui i pixel non si distinguono = < 1 cm" ||
    fail "$screen: the distance is not '< 1 cm'"
done

# Copia, with nothing selected in the figure with the focus, copies its whole value.
compute 27 2560 1440
xdotool windowactivate "$(more_figures)"
within 5 "Altri dati to be active" is_active "Altri dati" || exit 1
printf 'untouched' | xclip -selection clipboard
xdotool key Tab shift+Tab End
in_menu shift+F10 "Down Return"
holds() { [ "$(clipboard)" = "$1" ]; }
within 5 "Copia to copy the whole figure" holds "59,77 cm = 23,53 pollici" ||
  fail "Copia with nothing selected copied [$(clipboard)]"

# The desktops' table, as a screen reader reads it: each row by its desktop's name, no title
# broken by hand, and a cell focused only while the table has the focus, which Tab reaches and
# leaves, at the first row shown. Its cells copy with plain spaces, though they keep each unit on
# its number's line.
read_table() { "$(dirname "$0")/support/read_table.py" "$@"; }
titles=$(read_table titles)
echo "the table's titles: ${titles//$'\n'/ | }"
grep -qxF "riga: GNOME 48 frazionaria" <<<"$titles" || fail "no row is read as GNOME 48 frazionaria"
grep -qx "riga: [0-9]*" <<<"$titles" && fail "rows are read by number"
grep -qF '\n' <<<"$titles" && fail "a title holds a line break"
grep -qxF "colonna: Spazio di lavoro" <<<"$titles" || fail "no column is read as Spazio di lavoro"
for _ in $(seq 30); do
  [ -n "$(read_table focused)" ] && break
  xdotool key Tab
done
[ "$(read_table focused)" = "GNOME 50" ] || fail "Tab reached no first cell shown in the table"
printf 'untouched' | xclip -selection clipboard
xdotool key Right ctrl+c
within 5 "a cell to be copied" holds "100 %" || fail "the cell copied [$(clipboard)], not [100 %]"
xdotool key Tab
focus_left() { [ -z "$(read_table focused)" ]; }
within 5 "the focus to leave the table's cells" focus_left ||
  fail "after Tab out of the table, [$(read_table focused)] is still focused"
xdotool key shift+Tab
# Read as shown, with the no-break space.
focus_back() { [ "$(read_table focused)" = $'100\xc2\xa0%' ]; }
within 5 "the focus to come back to its cell" focus_back ||
  fail "back in the table, [$(read_table focused)] is focused"

# The drawing, read as a screen reader reads it, after a second compute.
compute 24 1920 1080
read_drawing() { read=$("$(dirname "$0")/support/read_drawing.py"); }
tells_both() {
  read_drawing && grep -qF "ora: 24\" 1920×1080" <<<"$read" && grep -qF "prima: 27\" 2560×1440" <<<"$read"
}
within 10 "the drawing to tell both screens" tells_both || fail "its description does not tell both screens"
echo "the drawing reads: ${read//$'\n'/ | }"
[ "$(head -1 <<<"$read")" = "Disegno in scala dei due schermi" ] || fail "no picture named so"

# A double click on a result fills the primary selection.
printf 'untouched' | xclip -selection primary
xdotool windowactivate "$window"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $side_a click --repeat 2 --delay 80 1
holds_primary() { [ "$(primary)" = "$1" ]; }
within 5 "the primary selection to hold a" holds_primary "29,89" ||
  fail "the primary selection holds [$(primary)] after a double click"

[ "$failures" -eq 0 ]
