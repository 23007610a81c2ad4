#!/usr/bin/env bash
# Installs what is missing, builds Navirox with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
export QT_QPA_PLATFORM=offscreen
# CI (CI=true) treats every compiler warning as an error.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DNAVIROX_WERROR=$werror >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
