#!/usr/bin/env bash
# A real game under Xvfb, driven by a real mouse through xdotool: Qt's own drag and drop
# under the X11 platform, which the in-process tests cannot reach. Checks what the screen
# shows at each step by the colour of the board's middle.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb_commun.sh"
lance "$1" :$((200 + RANDOM % 100))
trap arrete EXIT

milieu() { couleur 201 232; } # between the lakes, cell (4, 4)
verifie() { # verifie MESSAGE CONDITION-ON-r-g-b
  read -r r g b <<< "$(milieu)"
  if ! eval "$2"; then echo "ÉCHEC : $1 (couleur $r $g $b)"; exit 1; fi
  echo "ok : $1"
}

partie_commencee
verifie "la partie commence, le plateau est visible" '[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ]'
premier_coup || { echo "ÉCHEC : aucun pion rouge n'a pu avancer"; exit 1; }
verifie "après le coup de rouge, l'écran bleu couvre le plateau" '[ "$b" -gt "$r" ] && [ "$b" -gt "$g" ]'
clic 200 200
verifie "bleu lève son écran" '[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ]'
read -r r g b <<< "$(couleur 29 60)" # cell (0, 0): a red piece, face down, seen by blue
[ "$r" -gt "$b" ] || { echo "ÉCHEC : les pièces rouges ne sont pas en haut ($r $g $b)"; exit 1; }
echo "ok : bleu voit les pièces rouges en haut"
premier_coup || { echo "ÉCHEC : aucun pion bleu n'a pu avancer"; exit 1; }
verifie "après le coup de bleu, l'écran rouge couvre le plateau" '[ "$r" -gt "$b" ] && [ "$r" -gt "$g" ]'
echo "1 passed, 0 failed"
