#!/usr/bin/env bash
# Installs what is missing, builds Navirox and starts it with the bundled sample database.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
# Configured as test.sh does, but only the program is built: a later
# ./test.sh builds the rest and recompiles nothing of it.
cmake/configurar.sh
cmake --build build -j"$(nproc)" --target navirox
exec ./build/navirox "$@"
