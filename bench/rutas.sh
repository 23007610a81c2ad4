#!/bin/sh
# Builds bench_rutas in build-bench (Release, -O2, -DNAVIROX_BENCH=ON) and
# runs it on FlightGear's world imported by bench/importar.sh (imported
# first when missing) and on the synthetic set scaled by 2 (ESCALAS,
# default "2"). Each pair's line goes to /tmp/navirox-bench-rutas-*.txt.
# Then the whole process of "navirox-cli ruta --automatica KJFK KLAX" on the
# world against "navirox-cli datos" on the same folder, in VECES (default
# 21) paired rounds (bench/pares.py). GEN_NAVDATA names the generator of
# the synthetic set when it is not in ../shared/tools.
#
#   bench/rutas.sh [PAIRS] [LEVEL]
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$raiz/build-bench
escalas=${ESCALAS:-2}
pares=${1:-200}
nivel=${2:-350}
mundo=${MUNDO:-/tmp/navirox-bench-importar}
veces=${VECES:-21}
generador=${GEN_NAVDATA:-$raiz/../shared/tools/gen_navdata.py}
cmake -S "$raiz" -B "$build" -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF -DNAVIROX_BENCH=ON \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" --target bench_rutas navirox-cli -j2 >/dev/null

if [ ! -f "$mundo/ats.txt" ]; then
    VECES=1 "$raiz/bench/importar.sh" "$build/navirox-cli" "$mundo" >/dev/null
fi
[ -f "$mundo/aeronaves.pln" ] || cp "$raiz/data/aeronaves.pln" "$mundo/"
echo "== FlightGear world ($mundo)"
"$build/bench/bench_rutas" "$mundo" "$pares" "$nivel" /tmp/navirox-bench-rutas-mundo.txt
for escala in $escalas; do
    datos=${TMPDIR:-/tmp}/navirox-bench-datos/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$generador" "$datos" --scale "$escala" >/dev/null
    fi
    echo "== synthetic, scale $escala"
    "$build/bench/bench_rutas" "$datos" "$pares" "$nivel" /tmp/navirox-bench-rutas-escala-$escala.txt
done

echo "== KJFK-KLAX at $nivel against the load alone, whole process ($mundo)"
cli=$build/navirox-cli
"$cli" ruta --automatica KJFK KLAX --nivel "$nivel" --datos "$mundo"
total=$(cat "$mundo"/*.txt | wc -c)
python3 "$raiz/bench/pares.py" "$veces" "$total" "datos=$cli datos --datos $mundo" \
    "ruta=$cli ruta --automatica KJFK KLAX --nivel $nivel --datos $mundo"
