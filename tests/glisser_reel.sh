#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real game under Xvfb, driven by a real mouse through xdotool: Qt's own drag and drop
# under the X11 platform, which the in-process tests cannot reach. Checks what the screen
# shows at each step by the colour of the board's middle.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb_commun.sh"
verifie_outils "la partie à la souris réelle n'est pas jouée"
trap arrete EXIT
lance "$1"

milieu() { couleur 201 275; } # between the lakes, cell (4, 5): empty in both views
montre() { # montre CONDITION-ON-r-g-b: whether the board's middle shows it now
  read -r r g b <<< "$(milieu)"
  eval "$1"
}
verifie() { # verifie MESSAGE CONDITION-ON-r-g-b: waits up to 60 s for the screen to show it
  if attend montre "$2"; then echo "ok : $1"; return 0; fi
  echo "ÉCHEC : $1 (couleur $r $g $b)"
  exit 1
}
rouge_en_haut() { # cell (0, 0): a red piece, face down, seen by blue
  read -r r g b <<< "$(couleur 29 60)"
  [ "$r" -gt "$b" ]
}

partie_commencee
verifie "la partie commence, le plateau est visible" '[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ]'
premier_coup || { echo "ÉCHEC : aucun pion rouge n'a pu avancer"; exit 1; }
verifie "après le coup de rouge, l'écran bleu couvre le plateau" '[ "$b" -gt "$r" ] && [ "$b" -gt "$g" ]'
clic 200 200
verifie "bleu lève son écran" '[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ]'
attend rouge_en_haut || { echo "ÉCHEC : les pièces rouges ne sont pas en haut ($r $g $b)"; exit 1; }
echo "ok : bleu voit les pièces rouges en haut"
premier_coup || { echo "ÉCHEC : aucun pion bleu n'a pu avancer"; exit 1; }
verifie "après le coup de bleu, l'écran rouge couvre le plateau" '[ "$r" -gt "$b" ] && [ "$r" -gt "$g" ]'
aucun_message || { echo "ÉCHEC : une boîte de message est restée ouverte"; exit 1; }
echo "ok : aucune boîte de message ne reste ouverte"
