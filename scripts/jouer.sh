#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build-release" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-release" -j"$(nproc)" --target kel_tarvolen
exec "$racine/build-release/kel_tarvolen"
