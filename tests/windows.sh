#!/usr/bin/env bash
# Cross-builds the core, navirox-cli and their tests for Windows with
# MinGW-w64 and runs the tests under Wine, headless, in build-windows/.
# Installs the cross compiler, Wine and the GoogleTest sources when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup-deps.sh cmake make g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest

CARPETA="$PWD/build-windows"
mkdir -p "$CARPETA"
# A Wine of its own under the build folder, silent, and with nothing that
# would open a window: no display, no Mono or Gecko installers, no menu entries.
export WINEPREFIX="$CARPETA/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# Linux file names are UTF-8: Wine turns them into Windows names through it.
export LC_ALL=C.UTF-8
wineboot --init >/dev/null 2>&1
# Wine's background services start with the first program of a session and
# keep its output open: a test program's output would then never end for
# CTest. A Windows shell that waits on an empty input keeps one session, and
# its services, alive for the whole run, started with the output elsewhere.
tail -f /dev/null | wine cmd.exe >/dev/null 2>&1 &
SESION=$!
trap 'kill $SESION 2>/dev/null || true; wineserver --kill >/dev/null 2>&1 || true' EXIT

mapfile -t opciones < <(cmake/rapido.sh "$CARPETA")
cmake -S . -B "$CARPETA" "${opciones[@]}" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAVIROX_GUI=OFF -DBUILD_TESTING=ON \
      -DNAVIROX_GTEST_FUENTES=/usr/src/googletest >/dev/null
cmake --build "$CARPETA" -j"$(nproc)"
ctest --test-dir "$CARPETA" --output-on-failure -j"$(nproc)"

# The command-line tool keeps no settings: after a run from its own folder
# there is nothing of it in the registry, which Wine writes out when its
# session ends.
wine "$CARPETA/navirox-cli.exe" datos >/dev/null
kill $SESION 2>/dev/null || true
wineserver --wait || true
if grep -qi celestrovia "$WINEPREFIX"/*.reg; then
  echo "navirox-cli ha escrito en el registro de Windows" >&2
  exit 1
fi
