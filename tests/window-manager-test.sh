#!/usr/bin/env bash
# Runs a window test under a real window manager (openbox) on a virtual X server of its own, so
# that the window has a frame and a title bar, and the manager answers what the window asks for.
# Usage: window-manager-test.sh TEST [ARGUMENTS...]; XVFB_SCREEN gives the screen's size
# (1920x1080 unless given).
set -euo pipefail
if [ -z "${SWAPDEMO_UNDER_XVFB:-}" ]; then
    SWAPDEMO_UNDER_XVFB=1 exec "$(dirname "$0")/with-xvfb.sh" "${XVFB_SCREEN:-1920x1080}" "$0" "$@"
fi
manager=
cleanup() {
    kill $manager 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken the screen once it has named itself on the root window: up to a minute,
# as a machine under load can start it slowly.
for _ in $(seq 1 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "FAIL openbox did not take the screen"; exit 1; }
# No session bus: these tests need none, and libdbus's attempt to start one for the X display
# would leave behind a buffer of its own that LeakSanitizer reports.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@"
