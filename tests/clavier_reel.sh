#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A composed game under Xvfb played by the keyboard only: "Composer" from the menu by its
# keys; the arrows bring the board's frame onto a piece of the reserve, Entrée takes it, the
# arrows bring it to its cell, Espace sets it down; Maj+Tab reaches "Valider" and Espace
# presses it; then red's Maréchal is carried the same way through blue's sergent to blue's
# flag; the combat window is closed with Entrée and the winner window with Échap. The frame,
# the chosen piece and its destinations are looked for on the screen; the history file the
# game writes tells when each move was taken.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
source "$(dirname "$0")/sans_glisser_commun.sh"
verifie_outils "la partie composée au clavier n'est pas jouée"
trap arrete EXIT
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
lance_avec_historique "$1"

# The frame's cell, as the script moved it: a new board puts it on the bottom left cell.
cc=0
cl=9
# va C R: the arrows that bring the frame from its cell to that one.
va() {
  local fleches=()
  while [ "$cc" -lt "$1" ]; do fleches+=(Right); cc=$((cc + 1)); done
  while [ "$cc" -gt "$1" ]; do fleches+=(Left); cc=$((cc - 1)); done
  while [ "$cl" -lt "$2" ]; do fleches+=(Down); cl=$((cl + 1)); done
  while [ "$cl" -gt "$2" ]; do fleches+=(Up); cl=$((cl - 1)); done
  [ ${#fleches[@]} -eq 0 ] || touches "${fleches[@]}"
}
# prend C R: the frame brought onto a piece, Entrée; the piece's mark seen (up to 60 s).
prend() {
  va "$1" "$2"
  touches Return
  attend choisie "$1" "$2" || echec "la pièce de ($1, $2) n'est pas prise au clavier"
}
# pose COLOUR C1 R1 C2 R2: a piece seen in the reserve, taken, carried to its cell and set
# down with Espace; the piece seen there (each seen within 60 s).
pose() {
  attend piece "$1" "$2" "$3" || echec "pas de pièce $1 en réserve en ($2, $3)"
  prend "$2" "$3"
  va "$4" "$5"
  touches space
  attend piece "$1" "$4" "$5" || echec "la pièce $1 de ($2, $3) n'est pas posée en ($4, $5)"
}
# joue N C1 R1 C2 R2: a move carried by the keyboard, then waited for as the history's N-th
# record.
joue() {
  prend "$2" "$3"
  va "$4" "$5"
  touches Return
  attend_coups "$1" || echec "le coup ($2, $3) → ($4, $5) n'est pas joué au clavier"
}
# valide: Maj+Tab from the board reaches "Valider", Espace presses it; the board then has the
# keyboard again (its frame seen).
valide() {
  touches shift+Tab space
  attend cadre "$cc" "$cl" || echec "le plateau ne reprend pas le clavier après « Valider »"
}

# 1. Jeu ▸ Composer by its keys; the first arrow shows the frame where it stands.
choisit_menu j p
attend_client 521 || echec "la composition ne s'ouvre pas"
touches Left
attend cadre 0 9 || echec "le cadre du clavier ne se montre pas"
capture clavier_cadre
pose rouge 11 8 0 9 # the flag
pose rouge 11 0 8 6 # the Maréchal
pose rouge 10 6 5 9 # a Démineur
# Échap lets a taken piece go.
prend 10 0
touches Escape
attend lachee 10 0 || echec "Échap ne lâche pas la pièce prise"
valide
pose bleu 11 8 8 3 # the flag
pose bleu 10 4 8 4 # a sergent
pose bleu 11 6 9 0 # a scout
touches shift+Tab space
attend_client 496 || echec "la partie composée ne commence pas"
attend_fichier "$historique" $((31 + 400)) || echec "l'historique ne s'écrit pas"
echo "ok : partie composée au clavier, trois pièces de chaque côté"

# 2. The Maréchal taken: its mark and its destinations show. (The frame left on blue's scout,
# on the board: one step left.)
touches Left
cc=$((cc - 1))
attend cadre "$cc" "$cl" || echec "le cadre du clavier ne se montre pas en jeu"
prend 8 6
attend destination 8 5 || echec "la case (8, 5) n'est pas marquée comme destination"
attend destination 9 6 || echec "la case (9, 6) n'est pas marquée comme destination"
capture clavier_choisi
touches Escape
attend lachee 8 6 || echec "Échap ne lâche pas le Maréchal"
echo "ok : pièce prise au clavier encadrée, ses destinations marquées, lâchée par Échap"

# 3. Red advances, blue's scout steps aside and back, red's Maréchal takes the sergent.
joue 1 8 6 8 5
joue 2 9 0 9 1
prend 8 5
attend attaquable 8 4 || echec "le sergent n'est pas marqué comme attaquable"
va 8 4
touches Return
attend_fenetre "Résultat du combat" || echec "la fenêtre du combat n'apparaît pas"
ferme_boite "Résultat du combat"
attend_coups 3 || echec "l'attaque n'est pas inscrite dans l'historique"
attend piece rouge 8 4 || echec "le Maréchal n'est pas sur la case du sergent"
echo "ok : combat gagné par le Maréchal au clavier, fenêtre du combat fermée par Entrée"
joue 4 9 1 9 0

# 4. The flag taken; the winner window closed with Échap.
joue 5 8 4 8 3
attend_fenetre "Partie terminée" || echec "la fenêtre « Partie terminée » n'apparaît pas"
xdotool windowfocus --sync "$dialogue" key Escape
attend_disparition "Partie terminée" || echec "la fenêtre du vainqueur ne se ferme pas par Échap"
etat
[ "$coups" -eq 5 ] || echec "l'historique ne tient pas les cinq coups ($coups)"
echo "ok : drapeau pris au clavier, fenêtre du vainqueur fermée"
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
