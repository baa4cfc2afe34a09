#!/usr/bin/env bash
# Installs every Debian package Tessaly needs to build, run and test. Safe to run again.
# --with-peer also installs gLabels, which benchmarks/compare-peer.sh measures beside Tessaly.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  libzint-dev libzxing-dev
  libgl-dev libxkbcommon-dev
  fonts-liberation fonts-dejavu-core fonts-symbola fonts-urw-base35 fontconfig
  xvfb xauth xdotool imagemagick
  cups cups-client cups-bsd printer-driver-cups-pdf
  poppler-utils desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  clang lintian
)

[ "${1:-}" = "--with-peer" ] && packages+=(glabels)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
