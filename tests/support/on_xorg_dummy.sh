#!/usr/bin/env bash
# Runs a command on an X server whose outputs are screens of the modes and sizes given: Xorg with
# the dummy driver (xserver-xorg-video-dummy), on a display it picks itself, the outputs side by
# side from the left, each with the physical size RandR then reports for it.
#   tests/support/on_xorg_dummy.sh WIDTHxHEIGHT:WIDTH_MMxHEIGHT_MM ... -- command [argument ...]
# Where Xorg cannot start here (the package missing, or no right to run it) that is a skip, status
# 77, except under CI, which has both.
set -euo pipefail
# shellcheck source=SCRIPTDIR/x_client_session.sh
source "$(dirname "$0")/x_client_session.sh"
screens=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  screens+=("$1")
  shift
done
if [ "${1:-}" != "--" ] || [ ${#screens[@]} -eq 0 ]; then
  echo "usage: $0 WxH:WMMxHMM ... -- command ..." >&2
  exit 2
fi
shift

unavailable() {
  echo "$1"
  [ "${CI:-}" = true ] && exit 1
  exit 77
}
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
  unavailable "Xorg's dummy driver is not installed (apt-get install xserver-xorg-video-dummy)"

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cat >"$work/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 512000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 8192 4096
  EndSubSection
EndSection
CONF
exec 3< <(exec Xorg -displayfd 1 -config "$work/xorg.conf" -configdir "$work" -noreset \
  -nolisten tcp -novtswitch -sharevts -logfile "$work/xorg.log" 2>"$work/xorg.err")
server=$!
if ! read -r -t 20 number <&3; then
  tail -5 "$work/xorg.err"
  unavailable "Xorg did not start"
fi
export DISPLAY=:$number

# Each output its own mode, placed right of the one before, and its size in millimetres.
left=0
for i in "${!screens[@]}"; do
  IFS=':x' read -r width height widthMm heightMm <<<"${screens[$i]}"
  mode="z${width}x${height}"
  htotal=$((width + 160)) vtotal=$((height + 31))
  xrandr --newmode "$mode" $((htotal * vtotal * 60 / 1000000)) "$width" $((width + 48)) \
    $((width + 80)) "$htotal" "$height" $((height + 3)) $((height + 8)) "$vtotal" 2>/dev/null ||
    true
  xrandr --addmode "DUMMY$i" "$mode"
  xrandr --output "DUMMY$i" --mode "$mode" --pos "${left}x0" \
    --set WIDTH_MM "$widthMm" --set HEIGHT_MM "$heightMm"
  left=$((left + width))
done
# The sizes reach what RandR tells clients from its cache ("current" resources) once the server has
# probed its outputs again, which a full query does, as the probe at a real server's start.
xrandr >/dev/null
run_x_client "$work" "$@"
