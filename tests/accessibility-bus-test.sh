#!/usr/bin/env bash
# Runs the accessibility bus test inside an X server, a session bus and an accessibility bus of
# its own, so that nothing of the desktop it runs on takes part.
# Usage: accessibility-bus-test.sh TEST PROGRAM
set -euo pipefail
exec "$(dirname "$0")/with-xvfb.sh" 1280x1024 dbus-run-session -- "$1" "$2"
