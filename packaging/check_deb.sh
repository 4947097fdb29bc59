#!/usr/bin/env bash
# Builds the Debian source and binary packages from a copy of the tracked sources, the way
# Debian does (dpkg-buildpackage), fails on any lintian error or warning, and checks what the
# binary package holds and depends on.
set -euo pipefail
source=$1 id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/dimensioni-zendaro"
git -C "$source" ls-files -z --cached --others --exclude-standard | (cd "$source" && xargs -0 tar -cf - --) |
  tar -xf - -C "$work/dimensioni-zendaro"
(cd "$work/dimensioni-zendaro" &&
  DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
  { tail -40 "$work/build.log"; exit 1; }

status=0
changes=$(echo "$work"/*.changes)
lintian --fail-on error,warning --info --display-info "$changes" || status=1

deb=$(echo "$work"/dimensioni-zendaro_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
packages=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# Debian 13 renamed Qt's core library for its 64-bit time_t: libqt6core6t64.
for package in libc6 'libstdc\+\+6' 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-crosextra-carlito; do
  grep -qxE "$package" <<<"$packages" || { echo "does not depend on $package"; status=1; }
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in \
    ./usr/bin/dimensioni-zendaro \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/64x64/apps/$id.png" \
    ./usr/share/man/man1/dimensioni-zendaro.1.gz \
    ./usr/share/man/it/man1/dimensioni-zendaro.1.gz \
    ./usr/share/doc/dimensioni-zendaro/copyright \
    ./usr/share/doc/dimensioni-zendaro/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || { echo "not in the package: $file"; status=1; }
done
ls "$work"/dimensioni-zendaro-dbgsym_*.deb >/dev/null || { echo "no -dbgsym package"; status=1; }
exit $status
