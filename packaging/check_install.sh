#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks that every file stands where a
# desktop looks for it, and that the menu entry and the software-centre description validate.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in \
    bin/dimensioni-zendaro \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/16x16/apps/$id.png" \
    "share/icons/hicolor/32x32/apps/$id.png"; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing: $file"
    status=1
  fi
done
[ -x "$prefix/bin/dimensioni-zendaro" ] || { echo "not executable: bin/dimensioni-zendaro"; status=1; }
for size in 16 32; do
  actual=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  case "$actual" in
    "PNG image data, $size x $size,"*) ;;
    *) echo "icon ${size}x${size} is: $actual"; status=1 ;;
  esac
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || status=1
exit $status
