#!/usr/bin/env bash
# Configures build/ for run.sh and test.sh alike: the same options and the
# same compiler flags (tests on, warnings as errors only under CI), so that
# test.sh after run.sh, or run.sh after test.sh, builds only what the other
# did not and recompiles nothing. Run from the source folder.
set -euo pipefail
werror=OFF
[ "${CI:-}" = true ] && werror=ON
# Ninja and a compiler cache when the machine has them.
mapfile -t opciones < <(cmake/rapido.sh build)
cmake -S . -B build "${opciones[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DNAVIROX_WERROR=$werror \
  >/dev/null
