#!/usr/bin/env bash
# A short run of every fuzz harness (about 20 seconds each, or the seconds
# given), so that the harnesses keep building and running: any crash or
# sanitizer report fails it. Installs clang and its fuzzing runtime when
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup-deps.sh cmake make clang libclang-rt-dev zlib1g-dev libicu-dev gzip
fuzz/run.sh "${1:-20}"
