#!/usr/bin/env bash
# Runs the session-desktop test on a real X server with a session bus of its own, where the
# desktop named tells its version, as GNOME Shell and KWin do: a stand-in that tells VERSION, or,
# with VERSION "real", the desktop itself, headless, whose rows expected then follow from the
# version it was built as; "none" starts none.
#   tests/support/on_xvfb.sh -- tests/check_desktop_in_use.sh TEST_BINARY gnome|kwin|none VERSION
set -euo pipefail
binary=$1 kind=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/support/start_compositor.sh
source "$here/support/start_compositor.sh"
pids=()
work=$(mktemp -d)
chmod 0755 "$work"
trap '[ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The upstream version a Debian package was built from: 5.27.5 of "4:5.27.5-2+deb12u2".
upstream_version() {
  dpkg-query -W -f='${Version}' "$1" | sed -E 's/^[0-9]+://; s/[-+~].*//'
}

# What "Altri dati" should say and mark under the real desktop: the rows of the version Debian
# ships in each release.
expect_real() {
  local full short
  case $kind in
    gnome)
      full=$(upstream_version gnome-shell)
      case ${full%%.*} in
        43) EXPECTED_MARKED="GNOME 43" ;;
        48 | 49) EXPECTED_MARKED="GNOME ${full%%.*} + GNOME ${full%%.*} frazionaria" ;;
        *) EXPECTED_MARKED="GNOME ${full%%.*}" ;;
      esac
      EXPECTED_LEAD="Desktop in uso: GNOME $full."
      ;;
    kwin)
      full=$(upstream_version kwin-wayland)
      short=$(cut -d. -f1,2 <<<"$full")
      export KDE_SESSION_VERSION=${full%%.*}
      EXPECTED_MARKED="Plasma $short"
      EXPECTED_LEAD="Desktop in uso: Plasma $full."
      ;;
  esac
  export EXPECTED_MARKED EXPECTED_LEAD
}

# GNOME Shell or KWin itself, headless, on this session's bus.
start_real() {
  local compositor=$kind
  [ "$kind" = gnome ] && compositor=gnome-shell
  if ! (unset DISPLAY && start_compositor "$compositor" "$work" && echo "$compositor_pid" \
      >"$work/pid"); then
    tail -20 "$work/compositor.log" 2>/dev/null || true
    # Under CI, which installs them all, a fault; elsewhere a skip that says why.
    command -v "${compositor_binaries[$compositor]}" >/dev/null || [ "${CI:-}" = true ] ||
      { echo "SKIPPED: $compositor is not installed"; exit 77; }
    echo "FAULT: $compositor did not start"
    exit 1
  fi
  pids+=("$(cat "$work/pid")")
}

# Whether the desktop answers the question the program asks it; it may take its name on the bus
# before it does.
answers() {
  case $kind in
    gnome) dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell \
      org.freedesktop.DBus.Properties.Get string:org.gnome.Shell string:ShellVersion ;;
    kwin) dbus-send --session --print-reply --dest=org.kde.KWin /KWin \
      org.kde.KWin.supportInformation ;;
  esac >/dev/null 2>&1
}

if [ "$kind" != none ] && [ "$version" = real ]; then
  start_real
  for _ in $(seq 200); do
    answers && break
    sleep 0.05
  done
  answers || { echo "the real $kind did not answer on the session bus within 10 s"; exit 1; }
  expect_real
elif [ "$kind" != none ]; then
  # Debian's own Python, which has the GObject bindings (python3-gi).
  exec 3< <(exec "$here/support/fake_desktop.py" "$kind" "$version")
  pids+=($!)
  if ! read -r -t 10 answer <&3 || [ "$answer" != ready ]; then
    echo "the stand-in for $kind did not take its name on the session bus within 10 s"
    exit 1
  fi
fi
QT_QPA_PLATFORM=xcb "$binary"
