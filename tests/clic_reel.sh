#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A composed game under Xvfb played by mouse clicks only, never a drag: "Composer" from the
# tool bar, each side's pieces taken from the reserve by a click and set down by a click on
# their cell, then red's Maréchal clicked and sent, click by click, through blue's sergent to
# blue's flag; the chosen piece's frame and its legal destinations are looked for on the
# screen; the combat and winner windows are closed with the mouse. The history file the game
# writes tells when each move was taken.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
source "$(dirname "$0")/sans_glisser_commun.sh"
verifie_outils "la partie composée aux clics n'est pas jouée"
trap arrete EXIT
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
lance_avec_historique "$1"

# clic_case C R: a click in the middle of a cell (board or reserve).
clic_case() { clic $(($(gauche "$1") + 21)) $(($(haut "$2") + 21)); }
# choisit C R: a click on a piece, then its frame seen (up to 60 s).
choisit() {
  clic_case "$1" "$2"
  attend choisie "$1" "$2" || echec "la pièce de ($1, $2) cliquée n'est pas marquée"
}
# pose COLOUR C1 R1 C2 R2: a piece seen in the reserve, clicked, then its cell clicked; the
# piece seen there (each seen within 60 s).
pose() {
  attend piece "$1" "$2" "$3" || echec "pas de pièce $1 en réserve en ($2, $3)"
  choisit "$2" "$3"
  clic_case "$4" "$5"
  attend piece "$1" "$4" "$5" || echec "la pièce $1 de ($2, $3) n'est pas posée en ($4, $5)"
}
# joue N C1 R1 C2 R2: a piece clicked, then its destination; waited for as the history's
# N-th record.
joue() {
  choisit "$2" "$3"
  clic_case "$4" "$5"
  attend_coups "$1" || echec "le coup ($2, $3) → ($4, $5) n'est pas joué"
}

# 1. The "Composer" button of the tool bar: red's reserve beside the board.
clic 67 13
attend_client 521 || echec "la composition ne s'ouvre pas"
pose rouge 11 8 0 9 # the flag
pose rouge 11 0 8 6 # the Maréchal
pose rouge 10 6 5 9 # a Démineur
# A piece chosen then clicked again is let go.
choisit 10 0
clic_case 10 0
attend lachee 10 0 || echec "la pièce cliquée deux fois reste marquée"
clic 390 487 # Valider
pose bleu 11 8 8 3 # the flag
pose bleu 10 4 8 4 # a sergent
pose bleu 11 6 9 0 # a scout
clic 390 487
attend_client 496 || echec "la partie composée ne commence pas"
attend_fichier "$historique" $((31 + 400)) || echec "l'historique ne s'écrit pas"
echo "ok : partie composée aux clics, trois pièces de chaque côté"

# 2. The Maréchal chosen: its frame and its destinations show; Échap is the keyboard's, so a
# click beside the cells lets it go.
choisit 8 6
attend destination 8 5 || echec "la case (8, 5) n'est pas marquée comme destination"
attend destination 7 6 || echec "la case (7, 6) n'est pas marquée comme destination"
capture clic_choisi
clic 3 200
attend lachee 8 6 || echec "un clic hors des cases ne lâche pas la pièce"
echo "ok : pièce choisie encadrée, ses destinations marquées, lâchée d'un clic à côté"

# 3. Red advances, blue's scout steps aside and back, red's Maréchal takes the sergent.
joue 1 8 6 8 5
joue 2 9 0 9 1
choisit 8 5
attend attaquable 8 4 || echec "le sergent n'est pas marqué comme attaquable"
clic_case 8 4
attend_fenetre "Résultat du combat" || echec "la fenêtre du combat n'apparaît pas"
clic_fenetre "$dialogue" 224 240
attend_disparition "Résultat du combat" || echec "la fenêtre du combat ne se ferme pas"
attend_coups 3 || echec "l'attaque n'est pas inscrite dans l'historique"
attend piece rouge 8 4 || echec "le Maréchal n'est pas sur la case du sergent"
echo "ok : combat gagné par le Maréchal aux clics, fenêtre du combat fermée"
joue 4 9 1 9 0

# 4. A click on a lake lets the piece go, as a drop there is refused.
choisit 8 4
clic_case 6 4
attend lachee 8 4 || echec "un clic sur un lac ne lâche pas la pièce"
etat
[ "$coups" -eq 4 ] || echec "un clic sur un lac a joué un coup ($coups coups)"
echo "ok : un clic sur un lac lâche la pièce"

# 5. The flag taken; the winner window closed with the mouse.
joue 5 8 4 8 3
attend_fenetre "Partie terminée" || echec "la fenêtre « Partie terminée » n'apparaît pas"
clic_fenetre "$dialogue" 397 280
attend_disparition "Partie terminée" || echec "la fenêtre du vainqueur ne se ferme pas"
etat
[ "$coups" -eq 5 ] || echec "l'historique ne tient pas les cinq coups ($coups)"
echo "ok : drapeau pris aux clics, fenêtre du vainqueur fermée"
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
