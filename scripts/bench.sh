#!/usr/bin/env bash
# Builds swapdemo and prints its benchmark figures, on Qt's offscreen platform and on a virtual
# X server. Run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target swapdemo-bench-startup swapdemo-bench-steps swapdemo-bench-parser \
    swapdemo-bench-evaluation swapdemo-bench-long-runs swapdemo-bench-console \
    swapdemo-bench-flowchart swapdemo-bench-editor swapdemo-bench-screen >/dev/null

build/bench/swapdemo-bench-parser
build/bench/swapdemo-bench-evaluation
build/bench/swapdemo-bench-console
echo "== offscreen"
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-startup 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-steps 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-long-runs 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-flowchart 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-editor 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bench/swapdemo-bench-screen 2>/dev/null
echo "== xcb on Xvfb"
xvfb-run --auto-servernum --server-args="-screen 0 3840x2160x24" \
    env QT_QPA_PLATFORM=xcb sh -c \
    'build/bench/swapdemo-bench-startup && build/bench/swapdemo-bench-steps &&
     build/bench/swapdemo-bench-editor' 2>/dev/null
