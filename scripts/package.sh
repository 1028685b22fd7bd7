#!/usr/bin/env bash
# Builds swapdemo's Debian package and installs it, so that it appears in the application menu.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
cpack --config build/CPackConfig.cmake -B build/package
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y ./build/package/swapdemo_*.deb
