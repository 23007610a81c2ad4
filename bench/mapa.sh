#!/bin/sh
# Cost of the map layers: "navirox-cli mapa" on a Madrid - Barcelona route
# with no layer, with all five, and with all five zoomed far out (every row of
# every layer on the picture), side by side with "wc -l" on the same five
# files and with "datos" (the load alone), in paired rounds (bench/pares.py),
# on the full-capacity synthetic set and on the set scaled by 2. The ratio
# that matters is "lejos / sin-capas".
#
#   bench/mapa.sh [BUILD_DIR] [OTHER_NAVIROX_CLI...]
#
# BUILD_DIR (default: build) needs navirox-cli and its drawing module. Further
# navirox-cli programs (an older build, say) draw the far-out map in the same
# rounds. VECES (default 15) sets the rounds, ESCALAS (default "1 2") the scales.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
[ $# -gt 0 ] && shift
otros="$*"
cli=$build/navirox-cli
veces=${VECES:-15}
escalas=${ESCALAS:-1 2}
trabajo=${TMPDIR:-/tmp}/navirox-bench-mapa

[ -x "$cli" ] || { echo "no encuentro $cli: compile primero" >&2; exit 1; }
mkdir -p "$trabajo"
plan=$trabajo/ruta.PLA
printf '%s\r\n' "[Navirox v5.01a]" \
    "LEMD#MADRID BARAJAS#N40* 29.61'#W3* 34.01'#1998#" \
    "LEBL#BARCELONA EL PRAT#N41* 17.82'#E2* 04.71'#14#" \
    "350#IFR#B737-800#10000#5000#1234#1200#" \
    "1" \
    "CJN#VOR#CASTEJON#115.60#N40* 22.26'#W2* 32.79'#LEM##" \
    "PUNTO#FIX#PUNTO##N41* 00.00'#E0* 30.00'#LEC##" > "$plan"

for escala in $escalas; do
    datos=${TMPDIR:-/tmp}/navirox-bench-datos/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$raiz/../shared/tools/gen_navdata.py" "$datos" --scale "$escala" >/dev/null
    fi
    archivos="$datos/airports.txt $datos/navaids.txt $datos/waypoints.txt $datos/pueblos.txt $datos/ats.txt"
    total=$(cat $archivos | wc -c)
    echo "== escala $escala: $datos"
    m="$cli mapa $plan"
    set -- "wc=wc -l $archivos" \
        "datos=$cli datos --datos $datos" \
        "sin-capas=$m $trabajo/sin.bmp --datos $datos" \
        "cinco-capas=$m $trabajo/capas.bmp --datos $datos --capas APT,VOR,NDB,FIX,POB" \
        "lejos=$m $trabajo/lejos.bmp --datos $datos --capas APT,VOR,NDB,FIX,POB --zoom 100000"
    n=1
    for otro in $otros; do
        set -- "$@" "otro$n-lejos=$otro mapa $plan $trabajo/otro$n.bmp --datos $datos --capas APT,VOR,NDB,FIX,POB --zoom 100000"
        n=$((n + 1))
    done
    CONTRA=sin-capas python3 "$raiz/bench/pares.py" "$veces" "$total" "$@"
done
