#!/usr/bin/env bash
# Runs a window test under a real window manager (openbox) on a virtual X server, so that the
# window has a frame and a title bar, and the manager answers what the window asks for.
# Usage: window-manager-test.sh TEST [ARGUMENTS...]; XVFB_SCREEN gives the screen's size
# (1920x1080 unless given).
set -euo pipefail
work=$(mktemp -d)
server=
manager=
cleanup() {
    kill $manager $server 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The server picks a free display itself and names it: no race with a server that another test
# is just ending on the same number.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL the virtual X server did not start"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken the screen once it has named itself on the root window.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "FAIL openbox did not take the screen"; exit 1; }
# No session bus: these tests need none, and libdbus's attempt to start one for the X display
# would leave behind a buffer of its own that LeakSanitizer reports.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@"
