#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks that every file stands where a
# desktop looks for it, that the menu entry and the software-centre description validate, and
# that the uninstaller each install leaves puts its prefix back as it found it.
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# A prefix as Debian lays out /usr/local, with another program's menu entry in it.
mkdir -p "$prefix/bin" "$prefix/share/man" "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop"
before=$(cd "$prefix" && find . | sort)
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in \
    bin/dimensioni-zendaro \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    share/man/man1/dimensioni-zendaro.1 \
    share/man/it/man1/dimensioni-zendaro.1; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing: $file"
    status=1
  fi
done
[ -x "$prefix/bin/dimensioni-zendaro" ] || { echo "not executable: bin/dimensioni-zendaro"; status=1; }
for icon in 16x16:16 32x32:32 48x48:48 64x64:64 128x128:128 16x16@2:32 32x32@2:64; do
  folder=${icon%:*} pixels=${icon#*:}
  actual=$(file -b "$prefix/share/icons/hicolor/$folder/apps/$id.png" 2>&1)
  case "$actual" in
    "PNG image data, $pixels x $pixels,"*) ;;
    *) echo "icon $folder is: $actual"; status=1 ;;
  esac
done
for page in share/man/man1/dimensioni-zendaro.1 share/man/it/man1/dimensioni-zendaro.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --pedantic --explain "$prefix/share/metainfo/$id.metainfo.xml" ||
  status=1

"$prefix/share/dimensioni-zendaro/uninstall"
after=$(cd "$prefix" && find . | sort)
[ "$after" = "$before" ] ||
  { echo "the uninstaller left the prefix changed:"; diff <(echo "$before") <(echo "$after"); status=1; }
# A prefix the install made, as ~/.local on a new account, goes with what it holds.
cmake --install "$build" --prefix "$prefix/new" >/dev/null
"$prefix/new/share/dimensioni-zendaro/uninstall"
[ ! -e "$prefix/new" ] || { echo "the uninstaller left:"; find "$prefix/new"; status=1; }
exit $status
