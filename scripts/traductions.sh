#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings traductions/kel_tarvolen_en.ts up to the sources: new marked texts come in to be
# translated ("unfinished"), texts the code no longer has go. Then translate the new ones
# (Qt Linguist, or by hand in the file) and build: lrelease compiles it into the program.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -no-obsolete -locations none -source-language fr -target-language en_GB \
  main.cpp core game files platform ui net -ts traductions/kel_tarvolen_en.ts
