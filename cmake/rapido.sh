#!/usr/bin/env bash
# Prints the options that make a build folder quicker to build: Ninja when
# the machine has it (only for a folder not yet configured, which keeps its
# generator) and ccache as the compiler's launcher. Used by every script
# that configures a build folder:  cmake -S . -B DIR $(cmake/rapido.sh DIR)
carpeta=$1
if [ ! -f "$carpeta/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  printf '%s\n' -G Ninja
fi
if command -v ccache >/dev/null 2>&1; then
  printf '%s\n' -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
