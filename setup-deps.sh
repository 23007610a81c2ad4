#!/usr/bin/env bash
# Installs what building Navirox needs on Debian or Ubuntu, when it is missing;
# given package names, those instead (the other scripts' own needs).
set -euo pipefail
# qt6-translations-l10n: Qt's own texts (buttons, file dialogs) in Spanish;
# file and dpkg-dev make the .deb (cpack), the validators check its menu entry;
# poppler-utils and qpdf read back the briefing's PDF in the tests; lintian
# checks the .deb and man-db renders its manual pages (tests/paquete.sh);
# ninja-build and ccache make builds and rebuilds shorter.
PAQUETES=(cmake make ninja-build ccache g++ qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev pkg-config
          zlib1g-dev libicu-dev file dpkg-dev desktop-file-utils appstream poppler-utils qpdf
          lintian man-db)
[ $# -gt 0 ] && PAQUETES=("$@")
faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${faltan[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${faltan[@]}"
else
  echo "Faltan paquetes. Instálelos con:" >&2
  echo "  apt-get install -y ${faltan[*]}" >&2
  exit 1
fi
