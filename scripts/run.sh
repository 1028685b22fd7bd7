#!/usr/bin/env bash
# Installs what is needed, builds swapdemo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target swapdemo
exec build/app/swapdemo
