#!/bin/sh
# Cost of the world under the map (land, water, coasts, borders from
# data/mundo.bin): bench_mapa_fondo draws a Madrid - Barcelona plan over the
# world database with all five layers, at the default zoom and zoomed far
# out, each with and without the background, in paired rounds of whole
# processes (bench/pares.py). The figures that matter: far out, "lejos-fondo"
# against "lejos" (at most 1.3 times); at the default zoom, "fondo" minus
# "capas" (at most 15 ms).
#
#   bench/fondo.sh [BUILD_DIR] [DATA_DIR]
#
# BUILD_DIR (default: build) must be configured with -DNAVIROX_BENCH=ON; the
# program is built there when missing. DATA_DIR (default
# /tmp/navirox-bench-importar) holds the world database; when it has none,
# FlightGear's data set is imported into it as bench/importar.sh does
# (Debian package flightgear-data-base). VECES (default 21) sets the rounds.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
datos=${2:-/tmp/navirox-bench-importar}
veces=${VECES:-21}
trabajo=${TMPDIR:-/tmp}/navirox-bench-fondo
fg=/usr/share/games/flightgear

programa=$build/bench/bench_mapa_fondo
[ -x "$programa" ] || cmake --build "$build" --target bench_mapa_fondo -j2 >/dev/null
if [ ! -f "$datos/airports.txt" ]; then
    [ -f "$fg/Airports/apt.dat.gz" ] || "$raiz/setup-deps.sh" flightgear-data-base
    [ -x "$build/navirox-cli" ] || cmake --build "$build" --target navirox-cli -j2 >/dev/null
    "$build/navirox-cli" importar --salida "$datos" --xplane "$fg" \
        --pueblos "$fg/Navaids/poi.dat.gz" >/dev/null
fi
[ -f "$datos/aeronaves.pln" ] || cp "$raiz/data/aeronaves.pln" "$datos/"

mkdir -p "$trabajo"
plan=$trabajo/ruta.PLA
printf '%s\r\n' "[Navirox v5.01a]" \
    "LEMD#MADRID BARAJAS#N40* 29.61'#W3* 34.01'#1998#" \
    "LEBL#BARCELONA EL PRAT#N41* 17.82'#E2* 04.71'#14#" \
    "350#IFR#B737-800#10000#5000#1234#1200#" \
    "1" \
    "CJN#VOR#CASTEJON#115.60#N40* 22.26'#W2* 32.79'#LEM##" \
    "PUNTO#FIX#PUNTO##N41* 00.00'#E0* 30.00'#LEC##" > "$plan"

total=$(cat "$datos"/airports.txt "$datos"/navaids.txt "$datos"/waypoints.txt \
            "$datos"/pueblos.txt "$datos"/ats.txt | wc -c)
m="$programa $plan"
capas="--capas APT,VOR,NDB,FIX,POB"
fondo="--fondo $raiz/data/mundo.bin"
echo "== $datos"
RESTA=capas CONTRA=lejos python3 "$raiz/bench/pares.py" "$veces" "$total" \
    "capas=$m $datos $trabajo/capas.bmp $capas" \
    "fondo=$m $datos $trabajo/fondo.bmp $capas $fondo" \
    "lejos=$m $datos $trabajo/lejos.bmp $capas --zoom 100000" \
    "lejos-fondo=$m $datos $trabajo/lejos-fondo.bmp $capas --zoom 100000 $fondo"
