#!/bin/sh
# Import benchmark: FlightGear's whole navigation data set (Debian package
# flightgear-data-base: Airports/apt.dat.gz, Navaids/nav.dat.gz, fix.dat.gz,
# awy.dat.gz and poi.dat.gz) through "navirox-cli importar"; wall time and
# peak memory of the import alone, then the rows each file got.
#
#   bench/importar.sh [NAVIROX_CLI] [OUT_DIR]
#
# NAVIROX_CLI defaults to build-bench/navirox-cli, built here in Release
# (-O2) when missing. The package is installed with apt-get when missing
# (about 1.3 GB to download); that time is not measured. OUT_DIR (default
# /tmp/navirox-bench-importar) receives the five files.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-}
salida=${2:-/tmp/navirox-bench-importar}
fg=/usr/share/games/flightgear
veces=${VECES:-3}

if [ -z "$cli" ]; then
    cli=$raiz/build-bench/navirox-cli
    if [ ! -x "$cli" ]; then
        cmake -S "$raiz" -B "$raiz/build-bench" -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
        cmake --build "$raiz/build-bench" --target navirox-cli -j2 >/dev/null
    fi
fi
if [ ! -f "$fg/Airports/apt.dat.gz" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q flightgear-data-base >/dev/null
    else
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q flightgear-data-base >/dev/null
    fi
fi

for f in "$fg"/Airports/apt.dat.gz "$fg"/Navaids/nav.dat.gz "$fg"/Navaids/fix.dat.gz \
         "$fg"/Navaids/awy.dat.gz "$fg"/Navaids/poi.dat.gz; do
    ls -l "$f" | awk '{ printf "%12d %s\n", $5, $NF }'
done

# Best wall time of $veces runs and its peak memory, after one warm-up run
# that brings the files into the page cache.
orden="$cli importar --salida $salida --xplane $fg --pueblos $fg/Navaids/poi.dat.gz"
$orden >/dev/null
mejor=""
i=0
while [ $i -lt "$veces" ]; do
    /usr/bin/time -v $orden >/tmp/navirox-bench-resumen.$$ 2>/tmp/navirox-bench-time.$$
    t=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' /tmp/navirox-bench-time.$$ |
        awk -F: '{ s = 0; for (k = 1; k <= NF; ++k) s = s * 60 + $k; print s }')
    m=$(sed -n 's/.*Maximum resident set size (kbytes): //p' /tmp/navirox-bench-time.$$)
    if [ -z "$mejor" ] || awk "BEGIN { exit !($t < $mejor) }"; then
        mejor=$t
        rss=$m
        cp /tmp/navirox-bench-resumen.$$ /tmp/navirox-bench-resumen-mejor.$$
    fi
    i=$((i + 1))
done
echo "importar: ${mejor} s de reloj, ${rss} KB de memoria (objetivo: muy por debajo de 60 s)"
cat /tmp/navirox-bench-resumen-mejor.$$
rm -f /tmp/navirox-bench-time.$$ /tmp/navirox-bench-resumen.$$ /tmp/navirox-bench-resumen-mejor.$$
