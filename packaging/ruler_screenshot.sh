#!/usr/bin/env bash
# Takes the README's pictures of the ruler, light and dark, as X shows it: on a 27" 2560×1440 that
# reports its size, under openbox, the bar moved from the keyboard; the top left of the window.
# Needs ImageMagick's import, which nothing else needs.
#   tests/support/on_xorg_dummy.sh 2560x1440:597x336 -- \
#     packaging/ruler_screenshot.sh build/ci/app/dimensioni-zendaro packaging/ruler.png \
#     packaging/ruler-dark.png
set -euo pipefail
program=$(realpath "$1") light=$2 dark=$3
here=$(dirname "$0")
# shellcheck source=SCRIPTDIR/../tests/support/x11_session.sh
source "$here/../tests/support/x11_session.sh"
command -v import >/dev/null || { echo "ImageMagick's import is not installed"; exit 1; }
config=$(mktemp -d)
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$config" "$wm_log"' EXIT
mkdir "$config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n' \
  >"$config/qt6ct/qt6ct.conf"

# The picture of one run of the program, with the variables given set.
picture() {
  local out=$1 ruler
  shift
  env LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$program" &
  app=$!
  within 20 "the window to be mapped" main_window || exit 1
  xdotool windowactivate "$(main_window)"
  within 20 "the window to be active" is_active "Dimensioni zendaro" || exit 1
  press ctrl+r
  within 10 "the ruler to be active" is_active "Righello" || exit 1
  ruler=$(window_named Righello)
  # From the sentence above the scales to the scale across, whose bar is a card's width already:
  # moved and back, it is matched.
  press Tab Right Left
  import -window "$ruler" -crop 1400x640+0+0 +repage "$out"
  kill "$app"
  wait "$app" 2>/dev/null || true
}

start_openbox || exit 1
picture "$light" QT_QPA_PLATFORMTHEME=
picture "$dark" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$config"
