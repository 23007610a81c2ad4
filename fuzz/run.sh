#!/usr/bin/env bash
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, seeds them from the sample database and the test
# fixtures, and runs each for the given number of seconds (default 60).
#   fuzz/run.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-60}; shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(aeropuertos radioayudas fijos poblaciones aerovias aeronaves plan entero coordenada)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DNAVIROX_FUZZ=ON -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${harnesses[@]}")
semilla() {  # harness -> seed files
  case $1 in
    aeropuertos) ls data/airports.txt tests/*/fixtures/**/airports*.txt 2>/dev/null ;;
    radioayudas) ls data/navaids.txt tests/*/fixtures/**/navaids*.txt 2>/dev/null ;;
    fijos) ls data/waypoints.txt tests/*/fixtures/**/waypoints*.txt 2>/dev/null ;;
    poblaciones) ls tests/*/fixtures/**/pueblos*.txt 2>/dev/null; head -c 20000 data/pueblos.txt > "$2/pueblos-inicio.txt" ;;
    aerovias) ls data/ats.txt tests/*/fixtures/**/ats*.txt 2>/dev/null ;;
    aeronaves) ls data/aeronaves.pln tests/*/fixtures/**/*.pln 2>/dev/null ;;
    plan) ls tests/*/fixtures/**/*.PLA tests/*/fixtures/*.PLA 2>/dev/null ;;
    entero) printf '350' > "$2/a"; printf ' -$1F' > "$2/b"; printf '0x7FFFFFFF' > "$2/c" ;;
    coordenada) printf "N40* 29.61'" > "$2/a"; printf "W3* 34.01'" > "$2/b"; printf '40493556' > "$2/c" ;;
  esac
}
shopt -s globstar nullglob
for h in "${harnesses[@]}"; do
  corpus=build-fuzz/corpus/$h; mkdir -p "$corpus"
  for f in $(semilla "$h" "$corpus"); do cp "$f" "$corpus/" 2>/dev/null || true; done
  mkdir -p fuzz/hallazgos/$h
  echo "== $h: $segundos s"
  ./build-fuzz/fuzz/fuzz_$h "$corpus" -max_total_time="$segundos" -max_len=65536 -rss_limit_mb=2048 \
     -artifact_prefix="fuzz/hallazgos/$h/" -print_final_stats=1 2>&1 | tail -n 12
done
