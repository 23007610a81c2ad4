#!/usr/bin/env bash
# Installs what is missing, builds Navirox with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
export QT_QPA_PLATFORM=offscreen
# CI (CI=true) treats every compiler warning as an error.
cmake/configurar.sh
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
