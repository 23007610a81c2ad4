#!/bin/sh
# Cost of the briefing's PDF: a plan of 30 legs from Madrid to Barcelona
# (bench/plan_treinta.py) written as PDF by "navirox-cli informe --pdf"
# (database and plan loaded, map painted, briefing composed and written)
# against "navirox-cli mapa" on the same plan and
# database, whole process against whole process in paired rounds
# (bench/pares.py). The ratio that matters is "briefing / mapa": at most 1.5.
#
#   bench/briefing.sh [BUILD_DIR]
#
# BUILD_DIR (default: build) needs navirox-cli and its drawing module. VECES (default 20) sets the rounds;
# DATOS (default: the sample database, then the full-capacity synthetic
# set) the database folders.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
cli=$build/navirox-cli
veces=${VECES:-20}
trabajo=${TMPDIR:-/tmp}/navirox-bench-briefing

[ -x "$cli" ] || { echo "no encuentro $cli: compile primero" >&2; exit 1; }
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
        "briefing=$cli informe $plan --pdf $trabajo/briefing.pdf --datos $d"
done
