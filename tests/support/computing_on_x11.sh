# shellcheck shell=bash
# What the tests of "Altri dati" on X share, after x11_session.sh's start_session: typing a screen
# into the main window, computing it, and reading where the windows stand. Each compute returns
# once the program has done it and the window manager has given "Altri dati", when it is open,
# the size the program asked for it.

# shellcheck disable=SC2154 # window: the main window's id, from start_session

# Where the main window draws its entries and the button.
text1="756 92" text2="860 180" text3="860 228" command1="808 468"

# shellcheck disable=SC2086 # two coordinates each
type_in() { xdotool mousemove --window "$window" $1 click 1 key ctrl+a type -- "$2"; }
more_figures() { window_named "Altri dati"; }
width_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
left_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p'; }
copied() { [ "$(clipboard)" != untouched ]; }

# Copies every result to the clipboard with the keys, which the program reads after all that
# came before them; fails where it copied nothing within 5 s.
copied_all() {
  printf 'untouched' | xclip -selection clipboard
  xdotool key ctrl+shift+c
  within 5 "the results to be copied" copied || return
  clipboard
}

# The window manager has applied the width the program gave "Altri dati", or it is closed.
settled() {
  local shown
  shown=$(more_figures)
  [ -z "$shown" ] ||
    [ "$(width_of "$shown")" = "$("$(dirname "${BASH_SOURCE[0]}")/window_width.py" "Altri dati")" ]
}

# The main window active, asked again while it is not: a window manager may drop a request that
# comes while it is busy, as a user would click again.
main_active() { is_active "Dimensioni zendaro" || { xdotool windowactivate "$window"; false; }; }

compute() {
  within 10 "the main window to be active" main_active || return
  type_in "$text1" "$1"
  type_in "$text2" "$2"
  type_in "$text3" "$3"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $command1 click 1
  copied_all >/dev/null || return
  within 5 "Altri dati to take its new width" settled
}
