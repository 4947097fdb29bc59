#!/usr/bin/env bash
# Runs a command, as root, in a clean clone of this repository's HEAD inside a fresh minimal
# Debian root, so that a step which only works thanks to this machine's own set-up fails.
#   scripts/in-fresh-debian.sh bookworm|trixie|forky command [argument ...]
# The base root of each release is made once with mmdebstrap and kept in ZENDARO_ROOT_CACHE
# (/var/cache/zendaro-ci unless set); every run unpacks a new copy of it. Downloaded packages are
# kept there too, so that a rerun does not fetch them again; each run gets hard links to them
# rather than the folder itself, so that runs side by side do not wait for each other's apt.
# Needs root: it mounts and chroots.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 bookworm|trixie|forky command [argument ...]" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root" >&2; exit 2; }
suite=$1
shift
case $suite in
  bookworm | trixie | forky) ;;
  *) echo "$0: $suite: not a release this project is tested on" >&2; exit 2 ;;
esac
checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZENDARO_ROOT_CACHE:-/var/cache/zendaro-ci}
base=$cache/$suite-base.tar
archives=$cache/$suite-archives
mkdir -p "$archives"

# The Debian mirror this machine's own apt uses.
debian_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    2>/dev/null | grep -oE '^(URIs: *|deb +)https?://[^ ]+/debian/?( |$)' |
    grep -oE 'https?://[^ ]+' | head -1 || true
}

if [ ! -f "$base" ]; then
  if ! command -v mmdebstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=600 -o Dpkg::Use-Pty=0 mmdebstrap >/dev/null
  fi
  mirror=$(debian_mirror)
  echo "Making the base $suite root from ${mirror:=http://deb.debian.org/debian} ($base)"
  # A mirror's lists of a release that is still moving may be past their Valid-Until date; the
  # signature is still checked. The option stays in the root, for the command's own apt.
  mmdebstrap --variant=minbase --format=tar --aptopt='Acquire::Check-Valid-Until "false"' \
    "$suite" "$base.partial" "$mirror" \
    >"$cache/$suite-base.log" 2>&1 || { tail -20 "$cache/$suite-base.log"; exit 1; }
  mv "$base.partial" "$base"
fi

work=$(mktemp -d /var/tmp/zendaro-root.XXXXXX)
root=$work/root
cleanup() {
  # Whatever the command left running in the root goes with it.
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -9 "${process#/proc/}" 2>/dev/null
  done
  cp -ln "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true
  # The mounts live in a namespace of their own and end with it; never delete through one.
  if grep -qF " $root/" /proc/self/mountinfo; then
    echo "$0: $root is still mounted; left in place" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
mkdir "$root"
tar -xf "$base" -C "$root"
rm -f "$root/etc/resolv.conf"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp -l "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
git clone -q --no-hardlinks "$checkout" "$root/root/zendaro"
git -C "$root/root/zendaro" checkout -q --detach "$(git -C "$checkout" rev-parse HEAD)"

environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  TERM=dumb "CI=${CI:-}")
[ -n "${FUZZ_SECONDS:-}" ] && environment+=("FUZZ_SECONDS=$FUZZ_SECONDS")
# Its own mount and process namespaces: what it mounts and starts ends with it, and it sees no
# process of this machine's; and it all ends when unshare does.
# shellcheck disable=SC2016
unshare --mount --pid --fork --kill-child -- bash -c '
  set -e
  root=$1
  shift
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount -t tmpfs tmpfs "$root/tmp"
  exec chroot "$root" "$@"
' bash "$root" \
  env -i "${environment[@]}" bash -c 'cd /root/zendaro && exec "$@"' bash "$@"
