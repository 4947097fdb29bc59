#!/usr/bin/env bash
# Makes the Debian package and checks its contents and that its dependencies were read off the
# binary's shared libraries.
set -euo pipefail
build=$1 id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(echo "$out"/*.deb)

status=0
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
packages=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$packages" || { echo "does not depend on $package"; status=1; }
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in \
    ./usr/bin/dimensioni-zendaro \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/16x16/apps/$id.png" \
    "./usr/share/icons/hicolor/32x32/apps/$id.png"; do
  grep -qxF "$file" <<<"$contents" || { echo "not in the package: $file"; status=1; }
done
exit $status
