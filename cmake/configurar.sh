#!/usr/bin/env bash
# Configures build/ for run.sh and test.sh alike: the same options and the
# same compiler flags (tests on, warnings as errors only under CI), so that
# test.sh after run.sh, or run.sh after test.sh, builds only what the other
# did not and recompiles nothing. Run from the source folder.
set -euo pipefail
werror=OFF
[ "${CI:-}" = true ] && werror=ON
# Ninja and a compiler cache when the machine has them; a build folder keeps
# the generator it was first configured with.
opciones=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  opciones+=(-G Ninja)
fi
if command -v ccache >/dev/null 2>&1; then
  opciones+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build "${opciones[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DNAVIROX_WERROR=$werror \
  >/dev/null
