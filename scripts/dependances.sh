#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs to build, run, test and package (Debian 12).
set -euo pipefail
paquets=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools libgtest-dev
         fonts-dejavu-core xdg-utils xvfb xdotool x11-utils imagemagick clang-format
         clang libclang-rt-14-dev
         libsodium-dev libnats-dev nats-server pkg-config
         dpkg-dev file lintian appstream desktop-file-utils man-db python3)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${manquants[@]}"
fi
