#!/usr/bin/env bash
# Installs what is needed, builds swapdemo and runs every test: the suite, the same suite under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
for preset in default asan fuzz; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
