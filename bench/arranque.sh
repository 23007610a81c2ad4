#!/bin/sh
# Start-up of the window (until the title shows the AIRAC) on the bundled
# sample, the full-capacity synthetic set and the set scaled by 2, in paired
# rounds of whole processes (bench/pares.py); the ratio that matters is
# "completo / muestra", at most 2.
#
#   bench/arranque.sh [BUILD_DIR] [OTHER_BENCH_ARRANQUE...]
#
# BUILD_DIR (default: build) must be configured with -DNAVIROX_BENCH=ON; its
# bench_arranque is built here. Further bench_arranque programs (one built
# from an older tree, say) run in the same rounds on the full set.
# VECES (default 15) sets the rounds.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
[ $# -gt 0 ] && shift
veces=${VECES:-15}
cmake --build "$build" --target bench_arranque -j2 >/dev/null ||
    { echo "no puedo compilar bench_arranque en $build (configure con -DNAVIROX_BENCH=ON)" >&2; exit 1; }
salida=$build/bench/bench_arranque
for escala in 1 2; do
    datos=${TMPDIR:-/tmp}/navirox-bench-datos/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$raiz/../shared/tools/gen_navdata.py" "$datos" --scale "$escala" >/dev/null
    fi
done
d=${TMPDIR:-/tmp}/navirox-bench-datos
archivos="$d/escala-1/airports.txt $d/escala-1/navaids.txt $d/escala-1/waypoints.txt $d/escala-1/pueblos.txt $d/escala-1/ats.txt"
otros="$*"
set -- "wc=wc -l $archivos" "muestra=$salida $raiz/data" "completo=$salida $d/escala-1" \
    "escala2=$salida $d/escala-2"
n=1
for otro in $otros; do
    set -- "$@" "otro$n=$otro $d/escala-1"
    n=$((n + 1))
done
CONTRA=muestra python3 "$raiz/bench/pares.py" "$veces" "$(cat $archivos | wc -c)" "$@"
