#!/usr/bin/env bash
# Runs a window test under a real window manager (openbox) on a virtual X server, so that the
# window has a frame and a title bar, and the manager answers what the window asks for.
# Usage: window-manager-test.sh TEST [ARGUMENTS...]
set -euo pipefail
if [ -z "${SWAPDEMO_UNDER_XVFB:-}" ]; then
    SWAPDEMO_UNDER_XVFB=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 1920x1080x24" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null || true' EXIT
# The manager has taken the screen once it has named itself on the root window.
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# No session bus: these tests need none, and libdbus's attempt to start one for the X display
# would leave behind a buffer of its own that LeakSanitizer reports.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$@"
