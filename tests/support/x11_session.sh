# shellcheck shell=bash
# What the tests of the program on a real X server with a window manager share. Source it, then
#   start_session PROGRAM LOCALE [VARIABLE=VALUE ...]
# starts openbox and the program, and leaves the main window active, its id in `window` and the
# program's pid in `app`; start_openbox starts the window manager alone; press types keys as a
# user does, and in_menu chooses in the menu they open. Every wait has its bound and says what it
# waited for when it gives up.

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs a command every tenth of a second until it succeeds, for at most SECONDS.
#   within SECONDS WHAT COMMAND [ARGUMENT ...]
within() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "gave up after $seconds s waiting for $what"
  return 1
}

wm=
wm_log=$(mktemp)
# The program's settings: a folder of the session's own, as on a user's first run.
config_home=$(mktemp -d)
app=
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$wm_log" "$config_home"' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts openbox and waits until it manages the screen; where it does not, tells what it said.
# Under a full parallel load openbox has now and then failed at once to open a display that was
# up ("Failed to open the display"): one that ends so is started again, within the same bound.
start_openbox() {
  local deadline=$((SECONDS + 20))
  openbox >"$wm_log" 2>&1 &
  wm=$!
  until wm_running >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ]; then
      echo "gave up after 20 s waiting for openbox to manage the screen"
      cat "$wm_log"
      return 1
    fi
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "openbox ended before it managed the screen, and is started again: $(cat "$wm_log")"
      openbox >"$wm_log" 2>&1 &
      wm=$!
    fi
    sleep 0.05
  done
}
main_window() { xdotool search --all --onlyvisible --pid "$app" --name '^Dimensioni zendaro$' | head -1; }
window_named() { xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" | head -1; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
is_active() { [ "$(active_name)" = "$1" ]; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
primary() { xclip -o -selection primary 2>/dev/null || true; }

# The keycode of the first key whose plain level is `keysym`. awk reads all of xmodmap's list, so
# that xmodmap never writes to a closed pipe.
keycode_of() {
  xmodmap -pke | awk -v keysym="$1" '$4 == keysym && !code { code = $2 } END { print code }'
}

# Presses key combinations as `xdotool key` does, each function key by its keycode: from
# xkeyboard-config 2.4x on, a function key's plain level is also reached with Alt, which xdotool
# 3.20160805 takes for a modifier the key needs, so that its shift+F10 reaches the program as
# Shift+Alt+F10, which no user typed.
press() {
  local combos=() combo key names parts
  for combo in "$@"; do
    parts=()
    IFS=+ read -ra names <<<"$combo"
    for key in "${names[@]}"; do
      [[ $key =~ ^F[0-9]+$ ]] && key=$(keycode_of "$key")
      parts+=("$key")
    done
    combos+=("$(IFS=+ && echo "${parts[*]}")")
  done
  xdotool key "${combos[@]}"
}

shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
more_shown_than() { [ "$(shown_windows)" -gt "$1" ]; }
as_many_shown() { [ "$(shown_windows)" -eq "$1" ]; }

# Presses `keys` and waits up to 5 s for the menu they open, then chooses in it with `choice`,
# which closes it; a menu that opens again, as a key handled twice would, stays shown.
in_menu() {
  local keys=$1 choice=$2 before
  before=$(shown_windows)
  press "$keys"
  if within 5 "the menu of $keys" more_shown_than "$before"; then
    # shellcheck disable=SC2086 # one key a word
    xdotool key --delay 50 $choice
    within 5 "the menu of $keys to close" as_many_shown "$before" || fail "$keys left a menu open"
  else
    fail "$keys opened no menu"
  fi
}

start_session() {
  local program=$1 locale=$2
  shift 2
  start_openbox || exit 1
  env -u LANG -u LC_NUMERIC LC_ALL="$locale" XDG_CONFIG_HOME="$config_home" "$@" "$program" &
  app=$!
  within 20 "the window to be mapped" main_window || exit 1
  window=$(main_window)
  xdotool windowactivate "$window"
  within 20 "the window to be active" is_active "Dimensioni zendaro" || exit 1
}
