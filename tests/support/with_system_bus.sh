#!/usr/bin/env bash
# Runs a command with a private bus of its own standing in for the system bus, which ends with it:
# GNOME Shell will not start without one, and a test must not reach the machine's.
#   tests/support/with_system_bus.sh command [argument ...]
set -euo pipefail
bus_pid=$(mktemp)
DBUS_SYSTEM_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$bus_pid")
export DBUS_SYSTEM_BUS_ADDRESS
bus=$(cat "$bus_pid")
rm -f "$bus_pid"
"$@" &
child=$!
trap 'kill "$child" "$bus" 2>/dev/null || true' EXIT TERM INT
wait "$child"
