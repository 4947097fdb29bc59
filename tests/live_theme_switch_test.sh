#!/usr/bin/env bash
# Switches qt6ct's colour scheme while the window and "Altri dati" run, as a user does, and
# compares each pixel for pixel with a fresh start in the scheme it ends in. Needs a real X server (run it
# through on_xvfb.sh) and Debian's qt6ct.
#   live_theme_switch_test.sh LIVE_THEME_WINDOW QT_PLUGIN_DIR
set -euo pipefail
program=$1
plugins=$2
skip=77

if [ ! -e "$plugins/platformthemes/libqt6ct.so" ] || [ ! -d /usr/share/qt6ct/colors ]; then
  echo "qt6ct is not installed (apt-get install qt6ct)"
  if [ "${CI:-}" = true ]; then
    exit 1
  fi
  exit $skip
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct
unset QT_STYLE_OVERRIDE

# Each run reads settings of its own.
grab() {
  local out=$1
  shift
  XDG_CONFIG_HOME=$(mktemp -d -p "$work") "$program" grab "$out" "$@"
}

failed=0
for sequence in "airy darker" "darker airy" "airy darker airy darker airy" "sand dusk"; do
  read -r -a schemes <<<"$sequence"
  last=${schemes[-1]}
  [ -e "$work/fresh-$last.png" ] ||
    grab "$work/fresh-$last.png" "$work/fresh-$last-altri.png" "$last"
  grab "$work/live.png" "$work/live-altri.png" "${schemes[@]}"
  for window in "" -altri; do
    if result=$("$program" compare "$work/fresh-$last$window.png" "$work/live$window.png"); then
      echo "ok   ${sequence// / -> }${window/-/, }: $result"
    else
      echo "FAIL ${sequence// / -> }${window/-/, }: $result"
      failed=1
    fi
  done
done
exit $failed
