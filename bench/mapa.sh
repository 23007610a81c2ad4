#!/bin/sh
# Cost of the map layers on a full-size database: draws a Madrid - Barcelona
# route with all five layers on and with none, and prints time and memory of
# each run. The difference is what the layers cost; the run without layers
# is mostly the loading of the data ("datos" alone is timed too). The last
# run zooms far out, so that every row of every layer lands on the picture.
#
#   bench/mapa.sh [BUILD_DIR]     (default: build)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build}
cli=$build/navirox-cli
trabajo=${TMPDIR:-/tmp}/navirox-bench-mapa
datos=$trabajo/datos

[ -x "$cli" ] || { echo "no encuentro $cli: compile primero" >&2; exit 1; }
mkdir -p "$trabajo"
if [ ! -f "$datos/navaids.txt" ]; then
    python3 "$raiz/../shared/tools/gen_navdata.py" "$datos"
fi

plan=$trabajo/ruta.PLA
printf '%s\r\n' "[Navirox v5.01a]" \
    "LEMD#MADRID BARAJAS#N40* 29.61'#W3* 34.01'#1998#" \
    "LEBL#BARCELONA EL PRAT#N41* 17.82'#E2* 04.71'#14#" \
    "350#IFR#B737-800#10000#5000#1234#1200#" \
    "1" \
    "CJN#VOR#CASTEJON#115.60#N40* 22.26'#W2* 32.79'#LEM##" \
    "PUNTO#FIX#PUNTO##N41* 00.00'#E0* 30.00'#LEC##" > "$plan"

medir() {
    etiqueta=$1
    shift
    /usr/bin/time -v "$cli" mapa "$plan" "$trabajo/$etiqueta.bmp" --datos "$datos" "$@" \
        2>"$trabajo/$etiqueta.time" >/dev/null
    t=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$trabajo/$etiqueta.time")
    m=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$trabajo/$etiqueta.time")
    echo "$etiqueta: tiempo $t, memoria max. ${m} kB"
}

"$cli" datos --datos "$datos"
/usr/bin/time -f "solo carga (datos): tiempo %e s, memoria max. %M kB" \
    "$cli" datos --datos "$datos" >/dev/null
for i in 1 2 3; do
    medir sin-capas
    medir cinco-capas --capas APT,VOR,NDB,FIX,POB
done
medir cinco-capas-lejos --capas APT,VOR,NDB,FIX,POB --zoom 100000
