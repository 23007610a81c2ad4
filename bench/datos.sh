#!/bin/sh
# Load benchmark of the navigation database at full capacity: wall time and
# peak memory of "navirox-cli datos" against "wc -l" on the same five files.
#
#   bench/datos.sh [NAVIROX_CLI] [OUT_DIR]
#
# NAVIROX_CLI defaults to build-bench/navirox-cli, built here in Release
# (-O2) when missing. OUT_DIR (default /tmp/navirox-bench-datos) receives the
# generated files; it is reused when already filled.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-}
datos=${2:-/tmp/navirox-bench-datos}/full
veces=${VECES:-5}

if [ -z "$cli" ]; then
    cli=$raiz/build-bench/navirox-cli
    if [ ! -x "$cli" ]; then
        cmake -S "$raiz" -B "$raiz/build-bench" -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
        cmake --build "$raiz/build-bench" --target navirox-cli -j2 >/dev/null
    fi
fi
if [ ! -f "$datos/ats.txt" ]; then
    python3 "$raiz/../shared/tools/gen_navdata.py" "$datos"
fi

archivos="$datos/airports.txt $datos/navaids.txt $datos/waypoints.txt $datos/pueblos.txt $datos/ats.txt"
total=$(cat $archivos | wc -c)
echo "datos: $datos ($total bytes en los cinco archivos)"

# Best wall time and its peak memory of $veces runs, after one warm-up run
# that brings the files into the page cache.
medir() {
    nombre=$1
    shift
    "$@" >/dev/null 2>&1
    mejor=""
    i=0
    while [ $i -lt "$veces" ]; do
        # /usr/bin/time -v counts in hundredths; the clock around it in nanoseconds
        t0=$(date +%s%N)
        /usr/bin/time -v "$@" >/dev/null 2>/tmp/navirox-bench-time.$$
        t1=$(date +%s%N)
        t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
        m=$(sed -n 's/.*Maximum resident set size (kbytes): //p' /tmp/navirox-bench-time.$$)
        cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' /tmp/navirox-bench-time.$$)
        if [ -z "$mejor" ] || awk "BEGIN { exit !($t < $mejor) }"; then
            mejor=$t
            rss=$m
            cpumejor=$cpu
        fi
        i=$((i + 1))
    done
    rm -f /tmp/navirox-bench-time.$$
    echo "$nombre: ${mejor} s de reloj, ${cpumejor} s de CPU, ${rss} KB de memoria"
    eval "t_$nombre=$mejor m_$nombre=$rss"
}

"$cli" datos --datos "$datos"
medir carga "$cli" datos --datos "$datos"
medir wc wc -l $archivos
awk -v tc="$t_carga" -v tw="$t_wc" -v mc="$m_carga" -v tot="$total" 'BEGIN {
    printf "carga / wc -l: %.1f veces (objetivo <= 10)\n", (tw > 0 ? tc / tw : 0)
    printf "memoria / archivos: %.2f veces (objetivo < 3)\n", mc * 1024 / tot
}'
