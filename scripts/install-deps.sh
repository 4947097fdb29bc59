#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need; skips apt when they
# are all there already.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev
  fonts-crosextra-carlito fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb x11-utils libx11-dev libxdamage-dev libxtst-dev
  clang libclang-rt-14-dev clang-format git
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
