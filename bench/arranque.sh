#!/bin/sh
# Start-up of the window (until the title shows the AIRAC) on the bundled
# sample, the full-capacity synthetic set and the set scaled by 2, in paired
# rounds of whole processes (bench/pares.py); the ratio that matters is
# "completo / muestra", at most 2.
#
#   bench/arranque.sh [BUILD_DIR]    (default: build, with the Qt library built)
#
# VECES (default 15) sets the rounds.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
veces=${VECES:-15}
[ -f "$build/libnavirox_qt.a" ] || { echo "no encuentro $build/libnavirox_qt.a: compile primero" >&2; exit 1; }
salida=${TMPDIR:-/tmp}/navirox-bench-arranque
c++ -std=c++20 -O2 -fPIC -I"$raiz" "$raiz/bench/arranque.cpp" "$build/libnavirox_qt.a" \
    "$build/libnavirox_core.a" $(pkg-config --cflags --libs Qt6Widgets) -pthread \
    -o "$salida"
for escala in 1 2; do
    datos=${TMPDIR:-/tmp}/navirox-bench-datos/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$raiz/../shared/tools/gen_navdata.py" "$datos" --scale "$escala" >/dev/null
    fi
done
d=${TMPDIR:-/tmp}/navirox-bench-datos
archivos="$d/escala-1/airports.txt $d/escala-1/navaids.txt $d/escala-1/waypoints.txt $d/escala-1/pueblos.txt $d/escala-1/ats.txt"
CONTRA=muestra python3 "$raiz/bench/pares.py" "$veces" "$(cat $archivos | wc -c)" \
    "wc=wc -l $archivos" \
    "muestra=$salida $raiz/data" \
    "completo=$salida $d/escala-1" \
    "escala2=$salida $d/escala-2"
