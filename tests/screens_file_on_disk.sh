#!/usr/bin/env bash
# The file of screens compared on a real disk: killed mid-write, the list is the old one or the
# new one, never a part; on a full disk the old one stays; two copies adding at once keep every
# row either added.
#   tests/screens_file_on_disk.sh SCREENS_FILE_TOOL
set -euo pipefail
tool=$1
work=$(mktemp -d)
writer=
trap '[ -n "$writer" ] && kill -9 "$writer" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
rows() { "$tool" list "$1" | grep -cv illeggibile || true; }
rows_of() { "$tool" list "$1"; }

# Killed while it writes its new file: 5000 rows or 2500. The new file has a name beside the list
# or, where the system makes files without one, no name until it takes the list's.
file=$work/kill/schermi.txt
mkdir -p "$work/kill"
"$tool" write-once "$file" 5000
writing() {
  compgen -G "$file.??????" >/dev/null ||
    stat -L -c '%h %F' /proc/"$writer"/fd/* 2>/dev/null | grep -q '^0 regular'
}
# Asked without a pause between, as the new file lives only while its rows are written.
until_writing() {
  local deadline=$((SECONDS + 20))
  until writing; do
    [ $SECONDS -lt $deadline ] || { echo "gave up after 20 s waiting for a write to begin"; return 1; }
  done
}
for round in $(seq 10); do
  rm -f "$file".??????
  "$tool" write "$file" 5000 &
  writer=$!
  until_writing || fail "round $round: no write began"
  kill -9 "$writer"
  wait "$writer" 2>/dev/null || true
  writer=
  held=$(rows "$file")
  [ "$held" = 5000 ] || [ "$held" = 2500 ] ||
    fail "round $round: killed mid-write, the file holds $held rows [$("$tool" list "$file" | head -1)]"
done
echo "killed mid-write 10 times: the list held $(rows "$file") rows, whole"

# A copy killed while it took the lock, before writing whose it is, leaves it empty: the next
# change still goes through.
: >"$file.lock"
"$tool" add "$file" 9000 1 2>"$work/said"
grep -qx 9000 <(rows_of "$file") || fail "after an empty lock left behind, no row was added: $(cat "$work/said")"

# A full disk: a small tmpfs that takes 100 rows but not 5000; where the system lets no test
# mount one (a container), a limit on the size of the files it writes, which cuts a write short
# as a full disk does.
fill_up() {
  "$tool" write-once "$1/schermi.txt" 100
  if "$tool" write-once "$1/schermi.txt" 5000 2>"$1/said"; then
    echo "wrote 5000 rows"
    return 1
  fi
  echo "it said: $(cat "$1/said")"
  [ "$("$tool" list "$1/schermi.txt" | wc -l)" = 100 ] || { echo "the old list is gone"; return 1; }
}
full=$work/full
mkdir -p "$full"
if unshare -rm true 2>/dev/null; then
  echo "on a 64 kB tmpfs:"
  export -f fill_up
  tool=$tool unshare -rm bash -c 'mount -t tmpfs -o size=64k zendaro-full "$1" && fill_up "$1"' \
    full "$full" || fail "on a full disk the old list did not stay"
else
  echo "with files limited to 64 kB:"
  (ulimit -f 64 && trap '' XFSZ && fill_up "$full") || fail "on a full disk the old list did not stay"
fi

# Two copies adding 200 rows each, at once.
both=$work/both/schermi.txt
mkdir -p "$work/both"
"$tool" add "$both" 1 200 &
first=$!
"$tool" add "$both" 1001 200 &
second=$!
wait "$first" "$second"
expected=$( (seq 1 200; seq 1001 1200) | sort -n)
[ "$("$tool" list "$both" | sort -n)" = "$expected" ] ||
  fail "two copies adding at once lost rows: $(rows "$both") of 400 kept"

[ "$failures" -eq 0 ]
