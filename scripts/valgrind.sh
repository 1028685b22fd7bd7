#!/usr/bin/env bash
# Runs one whole automatic run of the real window (a click on Auto, the real timer, the real
# dialog) under valgrind's memcheck. No suppressions are needed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target WindowTest >/dev/null
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --num-callers=30 --error-exitcode=3 \
    build/tests/WindowTest automaticRun
