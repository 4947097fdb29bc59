#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and starts the installed program on a
# headless Wayland compositor: its window must come up, under the desktop entry's app id.
set -euo pipefail
build=$1 id=$2
work=$(mktemp -d)
compositor=
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-zendaro --idle-time=0 \
  --log="$work/weston.log" &
compositor=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-zendaro" ] && break
  sleep 0.05
done

# The client's side of the protocol tells what it asked the compositor for: the app id, and a
# toplevel surface with a buffer committed to it. libwayland 1.23 writes objects as name#id,
# older ones as name@id.
env -u DISPLAY WAYLAND_DISPLAY=wayland-zendaro QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  timeout 5 "$work/prefix/bin/dimensioni-zendaro" >"$work/client.log" 2>&1 || true

status=0
grep -qE "xdg_toplevel[@#]" "$work/client.log" || { echo "no toplevel window"; status=1; }
grep -qF "set_app_id(\"$id\")" "$work/client.log" || { echo "app id is not $id"; status=1; }
grep -qE "wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]" "$work/client.log" ||
  { echo "nothing was drawn"; status=1; }
if [ $status -ne 0 ]; then
  grep -v "^\[" "$work/client.log" | head -20
  tail -20 "$work/weston.log"
fi
exit $status
