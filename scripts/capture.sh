#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshot: plays the first moves of a game with the real mouse under
# Xvfb and saves the window as docs/capture.png. Needs: xvfb xdotool imagemagick.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
source "$racine/scripts/xvfb_commun.sh"
trap arrete EXIT
lance "${1:-$racine/build-release}"
partie_commencee
premier_coup
clic 200 200 # blue lifts its screen
attend plateau_visible || echo "note : l'écran bleu couvre encore le plateau" >&2
mkdir -p "$racine/docs"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$dossier/ecran.png"
convert "$dossier/ecran.png" -colors 256 "PNG8:$racine/docs/capture.png"
echo "$racine/docs/capture.png"
