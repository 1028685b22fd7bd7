#!/usr/bin/env bash
# Retakes docs/screenshot.png: the window in the middle of a run, on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target swapdemo-screenshot
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    build/tools/swapdemo-screenshot docs/screenshot.png
