#!/usr/bin/env bash
# "Schermi confrontati" on a real X server with a window manager, as a user finds it: three
# computes are three rows, Ctrl+L opens it from the main window, Ctrl+C there pastes the titles and
# three lines, the drawing tells the three screens, and a screen reader reads every cell under its
# column's title, as they were copied.
#   tests/support/on_xvfb.sh -- tests/compared_screens_on_x11.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=SCRIPTDIR/support/x11_session.sh
source "$(dirname "$0")/support/x11_session.sh"
# shellcheck source=SCRIPTDIR/support/computing_on_x11.sh
source "$(dirname "$0")/support/computing_on_x11.sh"
start_session "$program" it_IT.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

compute 27 2560 1440
compute 14 2880 1800
compute 32 3840 2160
compute 27 2560 1440
xdotool key ctrl+l
within 5 "Schermi confrontati to be active" is_active "Schermi confrontati" || exit 1

printf 'untouched' | xclip -selection clipboard
xdotool key ctrl+c
within 5 "the rows to be copied" copied || exit 1
pasted=$(clipboard)
echo "Ctrl+C copied:"
echo "$pasted"
[ "$(wc -l <<<"$pasted")" = 4 ] || fail "Ctrl+C copied $(wc -l <<<"$pasted") lines, not the titles and 3"
head -1 <<<"$pasted" | grep -q $'^Diagonale (pollici)\tRisoluzione\tLarghezza (cm)\t' ||
  fail "the first line is not the columns' titles"
for row in $'27\t2560×1440\t59,77\t33,62' $'14\t2880×1800\t30,15\t18,85' $'32\t3840×2160\t70,84\t39,85'; do
  grep -q "^$row" <<<"$pasted" || fail "no line begins [$row]"
done

read_window() { "$(dirname "$0")/support/read_screens_window.py" "$@"; }
read=$(read_window table)
[ "$read" = "$pasted" ] || fail "a screen reader reads the table otherwise than it was copied: [$read]"

tells_three() {
  drawn=$(read_window drawing)
  grep -qxF "3 schermi; il più grande: 32\" 3840×2160; il più piccolo: 14\" 2880×1800. Selezionato: 27\" 2560×1440." <<<"$drawn"
}
within 10 "the drawing to tell the three screens" tells_three ||
  fail "the drawing reads [${drawn//$'\n'/ | }]"

[ "$failures" -eq 0 ]
