#!/usr/bin/env bash
# Starts the program where no display can be reached and checks that it says why in one line
# and exits with status 1, instead of aborting; arguments on its command line change nothing,
# not even one that names a platform needing no display.
set -uo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

status=0
# environment | arguments | what the line must say
while IFS='|' read -r environment arguments expected; do
  # shellcheck disable=SC2086 # a word a variable or an argument
  stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    $environment timeout 10 "$program" $arguments 2>&1 >/dev/null)
  code=$?
  lines=$(printf '%s\n' "$stderr" | wc -l)
  if [ $code -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$stderr" != *"$expected"* ]]; then
    echo "with '$environment' and '$arguments': exit $code, $lines lines: $stderr"
    status=1
  fi
done <<'CASES'
||DISPLAY non è impostato e WAYLAND_DISPLAY non è impostato
|-platform offscreen|DISPLAY non è impostato e WAYLAND_DISPLAY non è impostato
DISPLAY=:999||DISPLAY=:999 non porta a un display X e WAYLAND_DISPLAY non è impostato
WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland||WAYLAND_DISPLAY=nowhere non porta a un display Wayland
WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland-absent||per Wayland manca il modulo di Qt (pacchetto qt6-wayland)
CASES
exit $status
