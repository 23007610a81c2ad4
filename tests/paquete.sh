#!/usr/bin/env bash
# Builds the .deb (build/paquete/), installs into a temporary prefix and
# checks the installed program: the menu entry and the AppStream data
# validate, and navirox-cli, started from the prefix with an empty per-user
# folder, reads the installed sample database, makes the user's copy of the
# aircraft file and draws a map through its module. The same from the
# unpacked .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
./setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)" --target navirox navirox-cli
rm -rf build/paquete
(cd build && cpack -G DEB -B "$PWD/paquete")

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
