#!/bin/sh
# Builds bench/busquedas.cpp against the core of build-bench (made by
# bench/datos.sh) and runs it on the synthetic sets at full capacity and
# scaled by 2 (ESCALAS, default "1 2").
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$raiz/build-bench
escalas=${ESCALAS:-1 2}
if [ ! -f "$build/libnavirox_core.a" ]; then
    cmake -S "$raiz" -B "$build" -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
          -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
fi
cmake --build "$build" --target navirox_core -j2 >/dev/null
c++ -std=c++20 -O2 -DNDEBUG -I"$raiz" -I"$build/generado" "$raiz/bench/busquedas.cpp" "$build/libnavirox_core.a" \
    -pthread -o "$build/bench_busquedas"
for escala in $escalas; do
    datos=${TMPDIR:-/tmp}/navirox-bench-datos/escala-$escala
    if [ ! -f "$datos/ats.txt" ]; then
        python3 "$raiz/../shared/tools/gen_navdata.py" "$datos" --scale "$escala" >/dev/null
    fi
    echo "== escala $escala"
    "$build/bench_busquedas" "$datos"
done
