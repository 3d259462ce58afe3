#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/bootstrap
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -UCMAKE_CXX_FLAGS_RELEASE >/dev/null
cmake --build build --target planet-toss -j"$(nproc)"
exec build/planet-toss "$@"
