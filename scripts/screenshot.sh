#!/usr/bin/env bash
# Retakes docs/screenshot.png and docs/screenshot-projector.png, the window in the middle of a run
# at 100 % and zoomed to 200 %, and docs/screenshot-two-assignments.png and
# docs/screenshot-without-third.png, the other two programs, docs/screenshot-table.png, the
# third with the trace table open, docs/screenshot-quiz.png, a question answered wrong, and
# docs/screenshot-digits.png and docs/screenshot-digits-table.png, the sum of the digits of 472
# with the table closed and open, docs/screenshot-detail.png, an expression of it taken apart,
# docs/screenshot-branch.png, the larger of two numbers at its condition, and
# docs/screenshot-loop.png, the sum from 1 to 3 run to its body's line a pass at a time with the
# trace table open, on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target swapdemo-screenshot
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 2560x1440x24" \
    sh -c 'build/tools/swapdemo-screenshot docs/screenshot.png &&
           build/tools/swapdemo-screenshot docs/screenshot-projector.png 200 &&
           build/tools/swapdemo-screenshot docs/screenshot-two-assignments.png 100 1 &&
           build/tools/swapdemo-screenshot docs/screenshot-without-third.png 100 2 &&
           build/tools/swapdemo-screenshot docs/screenshot-table.png 100 2 table &&
           build/tools/swapdemo-screenshot docs/screenshot-quiz.png 100 0 quiz &&
           build/tools/swapdemo-screenshot docs/screenshot-digits.png 100 3 plain 472 &&
           build/tools/swapdemo-screenshot docs/screenshot-digits-table.png 100 3 table 472 &&
           build/tools/swapdemo-screenshot docs/screenshot-detail.png 100 3 detail 472 &&
           build/tools/swapdemo-screenshot docs/screenshot-branch.png 100 5 branch 5,7 &&
           build/tools/swapdemo-screenshot docs/screenshot-loop.png 100 8 loop 3'
