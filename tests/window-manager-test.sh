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
# The manager has taken the screen once it has named itself on the root window. A machine under
# load can start it slowly, and now and then it does not come up at all: up to 20 seconds a try,
# three tries.
taken() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 1 200); do
        taken && break
        sleep 0.1
    done
    taken && break
    kill $manager 2>/dev/null || true
    wait $manager 2>/dev/null || true
done
taken || { echo "FAIL openbox did not take the screen"; exit 1; }
# No session bus: these tests need none, and libdbus's attempt to start one for the X display
# would leave behind a buffer of its own that LeakSanitizer reports.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@"
