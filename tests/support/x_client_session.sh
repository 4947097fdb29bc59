# shellcheck shell=bash
# The rest of a user's session for a command on the X display already in DISPLAY: a private
# runtime folder and data folder under the caller's WORK and a session bus of its own, where
# dbus-run-session is installed. Source it, then
#   run_x_client WORK COMMAND [ARGUMENT ...]
run_x_client() {
  local work=$1
  shift
  export XDG_RUNTIME_DIR=$work/runtime
  # A data folder of its own too, for the list of screens compared.
  export XDG_DATA_HOME=$work/data
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  if command -v dbus-run-session >/dev/null; then
    dbus-run-session -- "$@"
  else
    "$@"
  fi
}
