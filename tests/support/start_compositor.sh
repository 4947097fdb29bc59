# shellcheck shell=bash
# shellcheck disable=SC2034  # what it sets is for the caller that sources it
# Starts one of the headless Wayland compositors desktops use, for a test or a benchmark run.
# Source it, then
#   start_compositor weston|mutter|gnome-shell|kwin|sway FOLDER [two]
# with a session bus in DBUS_SESSION_BUS_ADDRESS (mutter and KWin want one) and FOLDER an empty
# folder of the caller's, that others may pass through (for sway as root), which receives the
# compositor's runtime files and its log (FOLDER/compositor.log). "two" asks mutter and KWin for
# two outputs, a 1280x1024 and a 1920x1080 for mutter. On success sets compositor_pid, and
# compositor_display to the socket's full path, for WAYLAND_DISPLAY. Otherwise sets
# compositor_problem ("is not installed", "did not start") and returns 1.

declare -A compositor_binaries=([weston]=weston [mutter]=mutter [gnome-shell]=gnome-shell
  [kwin]=kwin_wayland [sway]=sway)

start_compositor() {
  local name=$1 folder=$2 outputs=${3:-one} binary runtime socket found=() user=() more=()
  compositor_pid='' compositor_display='' compositor_problem=''
  binary=$(command -v "${compositor_binaries[$name]}") ||
    { compositor_problem="is not installed"; return 1; }
  runtime=$folder/runtime
  mkdir -m 0700 "$runtime"
  socket=wayland-zendaro-$name-$$
  case $name in
    weston)
      env XDG_RUNTIME_DIR="$runtime" "$binary" --backend=headless-backend.so --socket="$socket" \
        --idle-time=0 >"$folder/compositor.log" 2>&1 &
      ;;
    mutter)
      [ "$outputs" = two ] && more=(--virtual-monitor 1920x1080)
      env XDG_RUNTIME_DIR="$runtime" "$binary" --headless --wayland --no-x11 \
        --virtual-monitor 1280x1024 "${more[@]}" --wayland-display "$socket" \
        >"$folder/compositor.log" 2>&1 &
      ;;
    gnome-shell)
      env XDG_RUNTIME_DIR="$runtime" "$(dirname "${BASH_SOURCE[0]}")/with_system_bus.sh" \
        "$binary" --headless --wayland --no-x11 \
        --virtual-monitor 1280x1024 --wayland-display "$socket" >"$folder/compositor.log" 2>&1 &
      ;;
    kwin)
      # KWin refuses root while its binary carries file capabilities; a copy carries none.
      if [ "$(id -u)" -eq 0 ]; then
        cp "$binary" "$folder/kwin_wayland"
        binary=$folder/kwin_wayland
      fi
      [ "$outputs" = two ] && more=(--output-count 2)
      env XDG_RUNTIME_DIR="$runtime" "$binary" --virtual --socket "$socket" --no-lockscreen \
        --no-global-shortcuts --no-kactivities "${more[@]}" >"$folder/compositor.log" 2>&1 &
      ;;
    sway)
      # sway refuses root: as root it runs as nobody, in a runtime folder of nobody's, which a
      # client running as root can still reach. It names its socket itself. Its defaults keep
      # title bars on; it starts no bar, and no Xwayland, which would take an X display number
      # and its socket in /tmp from whoever else wants one.
      echo "xwayland disable" >"$folder/sway.conf"
      if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$runtime"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
      fi
      "${user[@]}" env XDG_RUNTIME_DIR="$runtime" HOME="$folder" WLR_BACKENDS=headless \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "$binary" -c "$folder/sway.conf" \
        >"$folder/compositor.log" 2>&1 &
      socket=
      ;;
  esac
  compositor_pid=$!
  for _ in $(seq 200); do
    if [ -z "$socket" ]; then
      found=("$runtime"/wayland-[0-9])
      [ -S "${found[0]}" ] && socket=$(basename "${found[0]}")
    fi
    if [ -n "$socket" ] && [ -S "$runtime/$socket" ]; then
      compositor_display=$runtime/$socket
      return 0
    fi
    kill -0 "$compositor_pid" 2>/dev/null || break
    sleep 0.05
  done
  compositor_problem="did not start"
  return 1
}

# A private session for a test on compositor NAME: XDG_RUNTIME_DIR and XDG_DATA_HOME under the
# caller's empty folder WORK, a session bus of its own (which mutter, KWin and the accessibility bus start from) and the
# compositor, their pids added to the caller's array `pids`. Where the compositor is not installed
# or does not start, ends the caller: under CI, which installs them all, a fault; elsewhere a skip
# (status 77) that says which and why.
#   start_compositor_session weston|mutter|kwin|sway WORK [two]
start_compositor_session() {
  local name=$1 work=$2 outputs=${3:-one}
  [ -n "${compositor_binaries[$name]:-}" ] || { echo "no such compositor: $name" >&2; exit 2; }
  export XDG_RUNTIME_DIR=$work/runtime
  # A data folder of its own too, for the list of screens compared.
  export XDG_DATA_HOME=$work/data
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  mkdir -m 0755 "$work/compositor"
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=4 \
    4>"$work/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS
  pids+=("$(cat "$work/bus.pid")")
  if ! start_compositor "$name" "$work/compositor" "$outputs"; then
    if [ -n "$compositor_pid" ]; then
      pids+=("$compositor_pid")
      tail -20 "$work/compositor/compositor.log"
    fi
    if [ "${CI:-}" = true ]; then
      echo "FAULT: $name $compositor_problem"
      exit 1
    fi
    echo "SKIPPED: $name $compositor_problem"
    exit 77
  fi
  pids+=("$compositor_pid")
}
