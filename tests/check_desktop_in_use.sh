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

# GNOME Shell or KWin itself, headless, on this session's bus, its files in FOLDER.
start_real() {
  local folder=$1 compositor=$kind
  [ "$kind" = gnome ] && compositor=gnome-shell
  mkdir -m 0755 "$folder"
  if ! (unset DISPLAY && start_compositor "$compositor" "$folder" && echo "$compositor_pid" \
      >"$folder/pid"); then
    tail -20 "$folder/compositor.log" 2>/dev/null || true
    # Under CI, which installs them all, a fault; elsewhere a skip that says why.
    command -v "${compositor_binaries[$compositor]}" >/dev/null || [ "${CI:-}" = true ] ||
      { echo "SKIPPED: $compositor is not installed"; exit 77; }
    echo "FAULT: $compositor did not start"
    exit 1
  fi
  pids+=("$(cat "$folder/pid")")
}

# Whether the desktop answers the question the program asks it within the 0.3 s the program
# waits: it may take its name on the bus well before it does, and then keep a question waiting
# while it starts.
answers() {
  local ask=(dbus-send --session --print-reply --reply-timeout=300)
  case $kind in
    gnome) "${ask[@]}" --dest=org.gnome.Shell /org/gnome/Shell \
      org.freedesktop.DBus.Properties.Get string:org.gnome.Shell string:ShellVersion ;;
    kwin) "${ask[@]}" --dest=org.kde.KWin /KWin org.kde.KWin.supportInformation ;;
  esac >/dev/null 2>&1
}

# Started in FOLDER, and answering in time three times in a row within 10 s; else what it said,
# and it is stopped.
started_and_answering() {
  local folder=$1 deadline=$((SECONDS + 10)) pid
  start_real "$folder"
  pid=${pids[-1]}
  until answers && answers && answers; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$pid" 2>/dev/null; then
      tail -20 "$folder/compositor.log"
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.05
  done
}

if [ "$kind" != none ] && [ "$version" = real ]; then
  # Under a full parallel load GNOME Shell 43 headless has now and then never answered (seen once
  # in a dozen such runs): a second start is the desktop's, not the program's, second chance.
  for attempt in 1 2 3; do
    started_and_answering "$work/start-$attempt" && break
    echo "the real $kind did not answer on the session bus within 10 s (start $attempt of 3)"
    [ "$attempt" -lt 3 ] || exit 1
  done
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
