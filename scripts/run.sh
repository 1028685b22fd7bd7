#!/usr/bin/env bash
# Installs what is needed, builds swapdemo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
echo "The demonstration core is built; the window is not written yet." >&2
exit 1
