#!/bin/sh
# Cost of the briefing's PDF: a plan of 30 legs from Madrid to Barcelona
# (bench/plan_treinta.py) written as PDF by bench_briefing (database and
# plan loaded, map painted, briefing composed and written, as the command
# line's module will do it) against "navirox-cli mapa" on the same plan and
# database, whole process against whole process in paired rounds
# (bench/pares.py). The ratio that matters is "briefing / mapa": at most 1.5.
#
#   bench/briefing.sh [BUILD_DIR]
#
# BUILD_DIR (default: build) needs navirox-cli, its map module and
# bench_briefing (-DNAVIROX_BENCH=ON). VECES (default 20) sets the rounds;
# DATOS (default: the sample database, then the full-capacity synthetic
# set) the database folders.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
cli=$build/navirox-cli
briefing=$build/bench/bench_briefing
veces=${VECES:-20}
trabajo=${TMPDIR:-/tmp}/navirox-bench-briefing

[ -x "$cli" ] || { echo "no encuentro $cli: compile primero" >&2; exit 1; }
[ -x "$briefing" ] || { echo "no encuentro $briefing: compile con -DNAVIROX_BENCH=ON" >&2; exit 1; }
sintetico=${TMPDIR:-/tmp}/navirox-bench-datos/escala-1
if [ -z "${DATOS:-}" ] && [ ! -f "$sintetico/ats.txt" ]; then
    python3 "$raiz/../shared/tools/gen_navdata.py" "$sintetico" --scale 1 >/dev/null
fi
datos=${DATOS:-$raiz/data $sintetico}
mkdir -p "$trabajo"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

n=0
for d in $datos; do
    n=$((n + 1))
    plan=$trabajo/treinta-$n.PLA
    python3 "$raiz/bench/plan_treinta.py" "$d" "$plan" >/dev/null
    archivos="$d/airports.txt $d/navaids.txt $d/waypoints.txt $d/pueblos.txt $d/ats.txt"
    total=$(cat $archivos | wc -c)
    echo "== $d"
    CONTRA=mapa python3 "$raiz/bench/pares.py" "$veces" "$total" \
        "mapa=$cli mapa $plan $trabajo/mapa.bmp --datos $d" \
        "briefing=$briefing $plan $trabajo/briefing.pdf --datos $d"
done
