#!/usr/bin/env bash
# Runs a command on a virtual X server of its own: the server picks a free display itself and
# names it (-displayfd), so that two tests started at once never share one, as two
# "xvfb-run --auto-servernum" can.
# Usage: with-xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
server=
cleanup() {
    kill $server 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL the virtual X server did not start"; exit 1; }
DISPLAY=":$(head -1 "$work/display")" "$@"
