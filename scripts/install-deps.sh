#!/usr/bin/env bash
# Installs the Debian packages that building and running need ("run"), or those and what
# the tests, the Debian package and the benchmarks need too ("test"); skips apt when they are
# all there already. The names are those of Debian 12, 13 and testing alike.
#   scripts/install-deps.sh run|test
set -euo pipefail

run=(
  cmake g++ make
  qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  fonts-crosextra-carlito
  libxkbcommon-dev  # else Qt's CMake files say "Could NOT find XKB" on every configure
  pkgconf  # finds the two below
  libxcb-randr0-dev  # an X output's own size and mode
  libwayland-dev  # a Wayland output's own size and mode; whether the compositor draws title bars
  wayland-protocols  # xdg-output: an output's name where its wl_output tells none
)
test=(
  "${run[@]}"
  fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb x11-utils libx11-dev libxdamage-dev libxtst-dev weston python3
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # X with two outputs of set sizes
  dbus-daemon at-spi2-core qt6-gtk-platformtheme
  openbox  # a window manager, so that keys reach the window as on a desktop
  xdotool xclip  # keys typed into the real window, its clipboard read by another program
  clang libclang-rt-dev clang-format git
  llvm  # llvm-symbolizer, so that a sanitizer report names the functions
  desktop-file-utils appstream man-db file fontconfig
  build-essential debhelper dpkg-dev lintian
  qt6ct  # colour schemes switched while the window runs
  mutter  # the Wayland compositors desktops run, for the window test and the benchmark
  kwin-wayland kwin-style-breeze  # KWin, and the title bar it draws by default
  gnome-shell  # run headless, it tells its version as it does on a GNOME desktop
  sway
  gir1.2-atspi-2.0 python3-gi  # the window test reads and presses it as a screen reader does
)
case "${1:-}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}. Install them as root, then run this again:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
# apt and dpkg say a lot; keep it for when something goes wrong.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o Dpkg::Use-Pty=0
  -o DPkg::Lock::Timeout=600)
[ ${#sudo[@]} -eq 0 ] || sudo true
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
