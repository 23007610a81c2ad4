#!/usr/bin/env bash
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, seeds them from the sample database and the test
# fixtures, and runs each for the given number of seconds (default 60). A
# harness that finds a crash fails the run; what it found is kept in
# fuzz/hallazgos/HARNESS/.
# Without names, every harness the build declares.
#   fuzz/run.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-60}; shift || true
harnesses=("$@")
# The compiler cache, but Makefiles: the list of harnesses is read from their help.
mapfile -t opciones < <(cmake/rapido.sh build-fuzz | grep -v -x -e -G -e Ninja)
[ -n "${NAVIROX_FUZZ_SIN_COMPILAR:-}" ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz "${opciones[@]}" -DNAVIROX_FUZZ=ON -DNAVIROX_GUI=OFF -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ ${#harnesses[@]} -eq 0 ]; then
  mapfile -t harnesses < <(cmake --build build-fuzz --target help | sed -n 's/^\.\.\. fuzz_\([a-z_]*\)$/\1/p' | sort)
  [ ${#harnesses[@]} -gt 0 ] || { echo "no fuzz harness in build-fuzz" >&2; exit 1; }
fi
[ -n "${NAVIROX_FUZZ_SIN_COMPILAR:-}" ] || cmake --build build-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${harnesses[@]}")
# Seeds: the first lines of each sample file and the test fixtures, kept small
# so that each run is quick.
semilla() {  # harness corpus
  local fuente patron
  case $1 in
    aeropuertos) fuente=data/airports.txt; patron='airports*.txt' ;;
    radioayudas) fuente=data/navaids.txt; patron='navaids*.txt' ;;
    fijos) fuente=data/waypoints.txt; patron='waypoints*.txt' ;;
    poblaciones) fuente=data/pueblos.txt; patron='pueblos*.txt' ;;
    aerovias) fuente=data/ats.txt; patron='ats*.txt' ;;
    aeronaves) fuente=data/aeronaves.pln; patron='*.pln' ;;
    plan) fuente=; patron='*.PLA' ;;
    plan_xml) fuente=; patron='*.pln' ;;
    fms) fuente=; patron='*.fms' ;;
    lnmpln) fuente=; patron='*.lnmpln' ;;
    ofp) fuente=; patron='*.xml' ;;
    fpl) fuente=; patron='*.fpl' ;;
    pln_antiguo) fuente=; patron='*.PLN' ;;
    plan_ajeno) fuente=; patron='egll_lfpg*' ;;
    lista_cambio) printf '1 airports.txt\r\n0 pueblos.txt\r\n1 NOTICE.txt\r\n' > "$2/a"
                  printf '1 ../fuera/x\r\n' > "$2/b"; return ;;
    entero) printf '350' > "$2/a"; printf ' -$1F' > "$2/b"; printf '0x7FFFFFFF' > "$2/c"; return ;;
    coordenada) printf "N40* 29.61'" > "$2/a"; printf "W3* 34.01'" > "$2/b"; printf '40493556' > "$2/c"; return ;;
    ruta) printf 'LEMD/36L N0450F350 DCT CJN UL150 ASTRO DCT LEBL' > "$2/a"
          printf 'LEMD DUP 4030N00340W 403012N0034018W ASTRO UL150 CJN/M082F330 LEBL0102' > "$2/b"
          printf 'N0120A045 EL_TARTER 40N003W DUP' > "$2/c"; return ;;
    fondo)  # one near block with one triangle; the harness sets the sum and size
      printf 'NVXMUNDO\001\000\260\004\001\000\000\000' > "$2/a"
      printf '\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000' >> "$2/a"
      printf '\002\000\000\000\000\000\000\000\000\000\000\000\160\027\000\000' >> "$2/a"
      printf '\160\027\000\000\074\000\000\000\010\000\000\000' >> "$2/a"
      printf '\001\003\000\000\004\000\003\004' >> "$2/a"
      return ;;
    importar)  # first byte: 0 apt.dat, 1 nav.dat, 2 fix.dat, 3 awy.dat, 4-5 OurAirports, 6 towns
      printf '\002I\n600 Version\n 40.5 -3.5 BAGAS\n99\n' > "$2/fix"
      printf '\003I\n640 Version\nA 40 -3 B 41 -4 1 0 0 UN1-UN2\n99\n' > "$2/awy"
      printf '\001\n810 Version\n3 40.3 -2.5 0 11560 1 0 CJN CASTEJON VOR\n99\n' > "$2/nav"
      printf '\000A\n1000 V\n1 9 0 0 LEMD M\n100 1 1 0 0 0 0 0 a 40 -3 0 0 0 0 0 0 b 41 -4\n99\n' > "$2/apt"
      { printf '\004'; head -c 4000 tests/import/fixtures/ourairports/airports.csv; } > "$2/oa"
      { printf '\005'; head -c 4000 tests/import/fixtures/ourairports/navaids.csv; } > "$2/ob"
      printf '\006# c\n12 40.0 -3.0 Madrid\n' > "$2/poi"
      # the same read from a file, gzip-compressed (high bit of the first byte)
      { printf '\206'; printf '# c\n12 40.0 -3.0 Madrid\n' | gzip -c; } > "$2/poi.gz"
      { printf '\202'; printf 'I\n600 Version\n 40.5 -3.5 BAGAS\n99\n' | gzip -c; } > "$2/fix.gz"
      return ;;
  esac
  [ -n "$fuente" ] && head -n 40 "$fuente" > "$2/muestra"
  local i=0
  while IFS= read -r f; do
    i=$((i + 1)); head -c 8192 "$f" > "$2/fixture$i"
  done < <(find tests -path '*fixtures*' -name "$patron" -type f)
}
shopt -s globstar nullglob
for h in "${harnesses[@]}"; do
  corpus=build-fuzz/corpus/$h; mkdir -p "$corpus"
  semilla "$h" "$corpus"
  mkdir -p fuzz/hallazgos/$h
  echo "== $h: $segundos s"
  ./build-fuzz/fuzz/fuzz_$h "$corpus" -max_total_time="$segundos" -max_len=65536 -rss_limit_mb=2048 \
     -artifact_prefix="fuzz/hallazgos/$h/" -print_final_stats=1 2>&1 | tail -n 14
done
