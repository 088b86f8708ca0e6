#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A composed game under Xvfb, placed and played with the real mouse: each side drags a few
# pieces from its reserve onto the board, then red's Maréchal fights its way to blue's flag;
# the combat window and the winner window are closed with the mouse, the statistics opened
# from the winner window. The history file the game writes tells when each move was taken.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
verifie_outils "la partie composée à la souris réelle n'est pas jouée"
trap arrete EXIT
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
lance_avec_historique "$1"

# attend_coups N: waits up to 60 s for the history to hold N moves.
coups_ecrits() {
  etat
  [ "$coups" -ge "$1" ]
}
attend_coups() { attend coups_ecrits "$1"; }
# piece C R: whether a cell shows a piece of that colour at its left edge ("rouge", "bleu").
piece() {
  local r g b
  read -r r g b <<< "$(couleur $(($2 * 43 + ($2 < 10 ? 14 : 22))) $(($3 * 43 + 62)))"
  case "$1" in
    rouge) [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ] ;;
    bleu) [ "$b" -gt $((r + 60)) ] && [ "$b" -gt $((g + 30)) ] ;;
  esac
}
# pose COLOUR C1 R1 C2 R2: a piece seen in the reserve, dragged onto the board, then seen there
# (each seen within 60 s).
pose() {
  attend piece "$1" "$2" "$3" || echec "pas de pièce $1 en réserve en ($2, $3)"
  glisse "$2" "$3" "$4" "$5" || echec "la pièce $1 de ($2, $3) ne se glisse pas"
  attend piece "$1" "$4" "$5" || echec "la pièce $1 de ($2, $3) n'est pas posée en ($4, $5)"
}
# joue N C1 R1 C2 R2: a move dragged, then waited for as the history's N-th record.
joue() {
  glisse "$2" "$3" "$4" "$5" || echec "le coup ($2, $3) → ($4, $5) ne se glisse pas"
  attend_coups "$1" || echec "le coup ($2, $3) → ($4, $5) n'est pas joué"
}

# 1. Jeu ▸ Composer: red's reserve beside the board.
choisit_menu j p
attend_client 521 || echec "la composition ne s'ouvre pas"
pose rouge 11 8 0 9 # the flag
pose rouge 11 0 8 6 # the Maréchal
pose rouge 10 6 5 9 # a Démineur
clic 390 487        # OK
pose bleu 11 8 8 3  # the flag
pose bleu 10 4 8 4  # a sergent
pose bleu 11 6 9 0  # a scout
clic 390 487
attend_client 496 || echec "la partie composée ne commence pas"
attend_fichier "$historique" $((31 + 400)) || echec "l'historique ne s'écrit pas"
echo "ok : partie composée à la souris, trois pièces de chaque côté"

# 2. Red advances, blue's scout steps aside and back, red's Maréchal takes the sergent.
joue 1 8 6 8 5
joue 2 9 0 9 1
glisse 8 5 8 4 || echec "l'attaque du Maréchal ne se glisse pas"
attend_fenetre "Résultat du combat" || echec "la fenêtre du combat n'apparaît pas"
capture compose_combat
clic_fenetre "$dialogue" 224 240
attend_disparition "Résultat du combat" || echec "la fenêtre du combat ne se ferme pas"
attend_coups 3 || echec "l'attaque n'est pas inscrite dans l'historique"
attend piece rouge 8 4 || echec "le Maréchal n'est pas sur la case du sergent"
echo "ok : combat gagné par le Maréchal, fenêtre du combat fermée"
joue 4 9 1 9 0

# 3. The flag taken; the statistics from the winner window; both closed with the mouse.
glisse 8 4 8 3 || echec "le Maréchal ne se glisse pas vers le drapeau"
attend_fenetre "Partie terminée" || echec "la fenêtre « Partie terminée » n'apparaît pas"
vainqueur="$dialogue"
capture compose_vainqueur
clic_fenetre "$vainqueur" 83 280
attend_fenetre "Statistiques de la partie en cours" \
  || echec "les statistiques ne s'ouvrent pas depuis la fenêtre du vainqueur"
clic_fenetre "$dialogue" 414 272
attend_disparition "Statistiques de la partie en cours" || echec "les statistiques ne se ferment pas"
clic_fenetre "$vainqueur" 397 280
attend_disparition "Partie terminée" || echec "la fenêtre du vainqueur ne se ferme pas"
etat
[ "$coups" -eq 5 ] || echec "l'historique ne tient pas les cinq coups ($coups)"
echo "ok : drapeau pris, statistiques ouvertes puis fermées, fenêtre du vainqueur fermée"
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
