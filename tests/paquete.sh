#!/usr/bin/env bash
# Builds the .deb (build/paquete/), installs into a temporary prefix and
# checks the installed program: the menu entry and the AppStream data
# validate, and navirox-cli, started from the prefix with an empty per-user
# folder, reads the installed sample database, makes the user's copy of the
# aircraft file and draws a map through its module. The same from the
# unpacked .deb. The documentation is in share/doc/navirox, the manual pages
# render without warnings and name every command of the help, and lintian
# finds no error in the .deb (its warnings are printed).
set -euo pipefail
cd "$(dirname "$0")/.."
./setup-deps.sh
cmake/configurar.sh
cmake --build build -j"$(nproc)" --target navirox navirox-cli
rm -rf build/paquete
(cd build && cpack -G DEB -B "$PWD/paquete")
lintian --fail-on error --display-level ">=warning" build/paquete/navirox_*.deb

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cmake --install build --prefix "$TMP/prefijo" >/dev/null
dpkg-deb -x build/paquete/navirox_*.deb "$TMP/deb"

for raiz in "$TMP/prefijo" "$TMP/deb/usr"; do
  desktop-file-validate "$raiz/share/applications/es.celestrovia.Navirox.desktop"
  appstreamcli validate --no-net "$raiz/share/metainfo/es.celestrovia.Navirox.metainfo.xml"
  for lado in 48 256; do
    file "$raiz/share/icons/hicolor/${lado}x$lado/apps/es.celestrovia.Navirox.png" |
      grep -q "$lado x $lado"
  done
  test -f "$raiz/share/icons/hicolor/scalable/apps/es.celestrovia.Navirox.svg"

  for doc in README.md copyright changelog.gz; do
    test -s "$raiz/share/doc/navirox/$doc"
  done
  # The manual pages render without a warning of groff; navirox-cli's names
  # every command of the help, navirox's points to it.
  for pagina in navirox navirox-cli; do
    man --warnings -E UTF-8 -l "$raiz/share/man/man1/$pagina.1.gz" >"$TMP/$pagina.txt" \
      2>"$TMP/avisos-man"
    if [ -s "$TMP/avisos-man" ]; then cat "$TMP/avisos-man"; exit 1; fi
    grep -q "^NOMBRE" "$TMP/$pagina.txt"
  done
  grep -q "navirox-cli(1)" "$TMP/navirox.txt"
  ordenes=$("$raiz/bin/navirox-cli" --ayuda | sed -n '/^Órdenes:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
  [ "$(echo "$ordenes" | wc -l)" -ge 6 ]
  for orden in $ordenes; do
    grep -q "^ *navirox-cli $orden\b" "$TMP/navirox-cli.txt" || { echo "falta $orden"; exit 1; }
  done
  "$raiz/bin/navirox-cli" --version | grep -qx "navirox-cli [0-9.]*"

  usuario="$TMP/usuario-$(basename "$raiz")"
  XDG_DATA_HOME="$usuario" "$raiz/bin/navirox-cli" datos --datos "$raiz/share/navirox"
  XDG_DATA_HOME="$usuario" "$raiz/bin/navirox-cli" datos 2>"$TMP/errores"
  cat "$TMP/errores"
  grep -qx "Datos de navegación: $raiz/share/navirox/" "$TMP/errores"
  cmp "$raiz/share/navirox/aeronaves.pln" "$usuario/Celestrovia/Navirox/aeronaves.pln"
  # The map command finds its module where the install put it.
  XDG_DATA_HOME="$usuario" "$raiz/bin/navirox-cli" ruta "LEMD N0450F350 CJN LEBL" \
    --salida "$TMP/ruta.PLA"
  rm -f "$TMP/mapa.bmp"
  XDG_DATA_HOME="$usuario" "$raiz/bin/navirox-cli" mapa "$TMP/ruta.PLA" "$TMP/mapa.bmp"
  test -s "$TMP/mapa.bmp"
done
echo "Paquete: $(ls build/paquete/navirox_*.deb)"
