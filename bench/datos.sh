#!/bin/sh
# Load benchmark: whole-process wall time and peak memory of
# "navirox-cli datos" side by side with "wc -l" on the same five files, in
# paired rounds (see bench/pares.py), on the full-capacity synthetic set and
# on the set scaled by 2.
#
#   bench/datos.sh [NAVIROX_CLI] [OTHER_CLI...]
#
# NAVIROX_CLI defaults to build-bench/navirox-cli, built here in Release
# (-O2) when missing. Further programs (an older build, say) run in the same
# rounds. VECES (default 21) sets the rounds, ESCALAS (default "1 2") the
# scales; the generated files go to $TMPDIR/navirox-bench-datos/escala-F and
# are reused.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
veces=${VECES:-21}
escalas=${ESCALAS:-1 2}
trabajo=${TMPDIR:-/tmp}/navirox-bench-datos

cli=${1:-}
[ $# -gt 0 ] && shift
if [ -z "$cli" ]; then
    cli=$raiz/build-bench/navirox-cli
    if [ ! -x "$cli" ]; then
        cmake -S "$raiz" -B "$raiz/build-bench" -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
        cmake --build "$raiz/build-bench" --target navirox-cli -j2 >/dev/null
    fi
fi

otros="$*"
for escala in $escalas; do
    datos=$trabajo/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$raiz/../shared/tools/gen_navdata.py" "$datos" --scale "$escala" >/dev/null
    fi
    archivos="$datos/airports.txt $datos/navaids.txt $datos/waypoints.txt $datos/pueblos.txt $datos/ats.txt"
    total=$(cat $archivos | wc -c)
    echo "== escala $escala: $datos"
    "$cli" datos --datos "$datos" | tr '\n' ' '
    echo
    set -- "wc=wc -l $archivos" "datos=$cli datos --datos $datos"
    n=1
    for otro in $otros; do
        set -- "$@" "otro$n=$otro datos --datos $datos"
        n=$((n + 1))
    done
    python3 "$raiz/bench/pares.py" "$veces" "$total" "$@"
done
