#!/usr/bin/env bash
# Installs what is missing, builds Navirox and starts it with the bundled sample database.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target navirox
exec ./build/navirox "$@"
