#!/usr/bin/env bash
# Times the program's start-up against a bare Qt window (bench/floor_window) in the conditions
# users have, each as its own interleaved run, prints each run's figures, then one table of the
# program's medians over the floor's. A condition whose packages are missing is skipped with a
# line that says so. --short makes every run one launch after one warm-up, to keep it working:
# the first launch of a run pays what a desktop has long paid for (see Xvfb below).
#   bench/startup.sh [--short] [BUILD_DIR]
set -euo pipefail
runs=(--runs 21 --warmup 3)
if [ "${1:-}" = "--short" ]; then
  runs=(--runs 1 --warmup 1)
  shift
fi
build=${1:-build/perf}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/app/dimensioni-zendaro
floor=$build/bench/floor_window

work=$(mktemp -d)  # Qt's private runtime folder, the servers' words, fonts' cache
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The program's settings and its list of screens compared, of the run's own: every run starts as
# a first one, and the user's list gains no screen of the bench's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
summary=("| condition | map | first paint | peak RSS |" "| --- | --- | --- | --- |")
settled=("| condition | click to settled | opening over own start | peak RSS |" "| --- | --- | --- | --- |")
notes=()

# Xvfb picks a free display itself and tells which. Large enough for the window at scale 2.
# It keeps what clients leave on it from one run to the next, as a desktop's server does for its
# session: GTK's first client on a server probes its GL visuals, loading the GL driver (60 MiB
# with llvmpipe), and leaves them on the root window for every later one.
exec 3< <(Xvfb -displayfd 1 -screen 0 3840x2160x24 -nolisten tcp -noreset 2>"$work/xvfb.log")
pids+=($!)
if ! read -r -t 10 number <&3; then
  echo "$0: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=:$number

# Fonts are Qt's largest cost at start, about the same for each face installed, so every run
# but the one about them sees the same few: the program's font and DejaVu. The run about them
# sees every face installed, and the warm-up runs fill each set-up's cache.
fonts() {
  cat <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
$(printf '  <dir>%s</dir>\n' "${@:2}")
  <cachedir>$work/$1-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
}
fonts few-fonts /usr/share/fonts/truetype/crosextra /usr/share/fonts/truetype/dejavu \
  >"$work/few-fonts.conf"
fonts many-fonts /usr/share/fonts >"$work/many-fonts.conf"
export FONTCONFIG_FILE=$work/few-fonts.conf

# A private session bus that starts no service of its own, as every desktop has one: without
# it, the first program to ask for one would pay for starting it.
if command -v dbus-daemon >/dev/null; then
  cat >"$work/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --config-file="$work/session.conf" --fork \
    --print-address=1 --print-pid=4 4>"$work/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS
  pids+=("$(cat "$work/bus.pid")")
else
  unset DBUS_SESSION_BUS_ADDRESS
fi

# Adds to the table the ratio row of `label` from the last run's output, columns `map`, `paint`
# and `rss` of that row (empty for none), under the condition's name.
summarise() {
  summary+=("$(awk -F'|' -v name="$1" -v label="$2" -v map="$3" -v paint="$4" -v rss="$5" '
    $2 ~ "^ *" label " *$" && $3 ~ /^ *[0-9.]+ *$/ {
      gsub(/ /, ""); printf "| %s | %s | %s | %s |", name, map ? $map : "", $paint, $rss }' \
    "$work/run.log")")
}

# Adds to the second table the last run's click to settled and peak RSS over the floor's, and
# the opening of the second window over the program's own first paint, if timed.
summarise_settled() {
  settled+=("$(awk -F'|' -v name="$1" '
    $2 ~ "^ *floor *$" && $7 ~ /^ *[0-9.]+ *$/ { gsub(/ /, ""); click = $7; rss = $6 }
    /^opening over / { opening = $0; sub(/.*: */, "", opening) }
    END { printf "| %s | %s | %s | %s |", name, click, opening, rss }' "$work/run.log")")
}

# Runs one condition on X: launcher options (--click, --watch, ...) if any, then the environment
# given; program against floor.
x11_run() {
  local name=$1 options=()
  shift
  while [[ "${1:-}" == --* ]]; do
    options+=("$1" "$2")
    shift 2
  done
  echo "## $name"
  env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@" "$build/bench/launch_timer" "${runs[@]}" \
    "${options[@]}" "program=$program" "floor=$floor" | tee "$work/run.log"
}

x11() {
  x11_run "$@"
  summarise "$1" floor 3 5 6  # mapped, exposed, painted, peak RSS
  echo
}

# A condition timing the click until every window of the program is quiet again.
x11_settled() {
  x11_run "$@"
  summarise_settled "$1"
  echo
}

skip() {
  notes+=("$1 skipped: $2")
  echo "## $1: skipped, $2"
  echo
}

# The compute button's middle and the first result box, in window coordinates: plain X also
# times a click.
x11 X11 --click 808,468 --watch 40,416,153,25

# The same click, timed until the program's windows have had no repaint for 100 ms, with
# "Altri dati" closed, then open: its figures follow each compute. Open before any compute, the
# click builds its sheet; opened after two computes of the same screen (which it then builds),
# the click computes that screen again and changes no figure; after a compute of 27" and one of
# 15,6", the click computes 24" and writes new figures into a sheet of the same shape.
x11_settled "X11, Altri dati closed" --click 808,468 --settle 100
opens=(--click 808,468 --settle 100 --open-key ctrl+i --open-title "Altri dati")
x11_settled "X11, Altri dati open, first compute" "${opens[@]}"
x11_settled "X11, Altri dati open, the same screen again" "${opens[@]}" --step click \
  --step click --step open
x11_settled "X11, Altri dati open, a new screen" "${opens[@]}" --step type:756,92:27 \
  --step click --step type:756,92:15.6 --step click --step open --step type:756,92:24

if dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'ok installed'; then
  x11 "GNOME's gtk3 platform theme" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3
else
  skip "GNOME's gtk3 platform theme" "qt6-gtk-platformtheme is not installed"
fi

launcher=/usr/libexec/at-spi-bus-launcher
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -x "$launcher" ]; then
  "$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
  a11y=$!
  sleep 1
  x11 "accessibility bus running"
  kill $a11y
  wait $a11y 2>/dev/null || true
else
  skip "accessibility bus running" "at-spi2-core or dbus-daemon is not installed"
fi

x11 "scale factor 2" QT_SCALE_FACTOR=2

faces=$( (FONTCONFIG_FILE=$work/many-fonts.conf fc-list 2>/dev/null || true) | wc -l)
if [ "$faces" -gt 1000 ]; then
  x11 "many fonts ($faces faces)" FONTCONFIG_FILE="$work/many-fonts.conf"
else
  skip "many fonts" "only $faces faces installed; fonts-noto-core and fonts-noto-extra bring more"
fi

# What the floor costs without Qt's EGL set-up, which Qt 6.4 needs for its window decorations.
printf '#!/bin/sh\nQT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none exec %q\n' "$(realpath "$floor")" \
  >"$work/floor-without-egl"
chmod +x "$work/floor-without-egl"
# shellcheck source=SCRIPTDIR/../tests/support/start_compositor.sh
source "$here/../tests/support/start_compositor.sh"
chmod 0755 "$work"  # sway, run as nobody when we are root, must reach its folder
declare -A compositor_names=([weston]=weston [mutter]=mutter [kwin]=KWin [sway]=sway)
for compositor in weston mutter kwin sway; do
  name="Wayland (${compositor_names[$compositor]})"
  if ! command -v python3 >/dev/null; then
    skip "$name" "python3 is not installed"
    continue
  fi
  mkdir -m 0755 "$work/$compositor"
  if ! start_compositor "$compositor" "$work/$compositor"; then
    [ -z "$compositor_pid" ] || kill "$compositor_pid" 2>/dev/null || true
    skip "$name" "${compositor_binaries[$compositor]} $compositor_problem"
    continue
  fi
  pids+=("$compositor_pid")
  commands=("program=$program" "floor=$floor")
  [ "$compositor" != weston ] || commands+=("floor-no-egl=$work/floor-without-egl")
  echo "## $name, headless"
  env -u DISPLAY WAYLAND_DISPLAY="$compositor_display" python3 "$here/wayland_timer.py" \
    "${runs[@]}" "${commands[@]}" | tee "$work/run.log"
  kill "$compositor_pid"
  wait "$compositor_pid" 2>/dev/null || true
  summarise "$name" floor "" 3 4
  [ "$compositor" != weston ] ||
    summarise "Wayland, against the floor without EGL (and without a title bar)" floor-no-egl "" 3 4
  echo
done

echo "## The program's medians over the floor's, each condition in its own run"
echo
printf '%s\n' "${summary[@]}"
echo
echo "## With \"Altri dati\": the click until settled and peak RSS over the floor's, its opening over"
echo "## the program's own start"
echo
printf '%s\n' "${settled[@]}"
for note in "${notes[@]+"${notes[@]}"}"; do
  echo "$note"
done
