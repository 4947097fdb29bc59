#!/usr/bin/env bash
# Qt's own warnings while the program starts are held back only until it knows it has a display;
# then they reach standard error as they would have. Here Qt warns of a style that does not
# exist; the program runs on the offscreen platform until it has said so, at most 10 s.
set -uo pipefail
program=$1
work=$(mktemp -d)
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$work"' EXIT

expected="invalid style override 'nosuchstyle'"
env QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=nosuchstyle XDG_RUNTIME_DIR="$work" \
  "$program" 2>"$work/stderr" &
app=$!
for _ in $(seq 100); do
  grep -qF "$expected" "$work/stderr" && exit 0
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
echo "standard error never said [$expected]; it holds:"
cat "$work/stderr"
exit 1
