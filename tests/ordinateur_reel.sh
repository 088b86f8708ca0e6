#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game against the computer under Xvfb, with the real mouse: red placed automatically, then
# red's moves dragged one by one, each answered by the computer, until both sides have moved
# several times and a fight has been fought. The history file the game writes tells when a
# move was taken and which red move to drag next (kt_coup_souris reads it); the screen shows
# the computer's move framed in gold, with no hand-over screen and no half turn.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
verifie_outils "la partie contre l'ordinateur n'est pas jouée"
trap arrete EXIT
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
lance_avec_historique "$1"

# ferme_combat: clicks the OK button of the combat window if it is up; true when it was.
# The click is waited for (up to 60 s) until the window goes or a later move is written: the
# computer's fight may bring the same window back at once, and the callers ask again until
# the move they wait for is there.
combat_ferme() { # combat_ferme ID MOVES: that window gone, or more moves than MOVES written
  [ "$(fenetre_titree "Résultat du combat")" != "$1" ] && return 0
  etat
  [ "$2" -ge 0 ] && [ "$coups" -gt "$2" ]
}
ferme_combat() {
  local avant
  dialogue=$(fenetre_titree "Résultat du combat")
  [ -n "$dialogue" ] || return 1
  etat
  avant=$coups
  clic_fenetre "$dialogue" 224 240
  attend combat_ferme "$dialogue" "$avant" || echo "note : la fenêtre du combat ne se ferme pas"
}

# attend_coups N: waits up to 60 s for the history to hold N moves, closing the combat
# windows the moves bring up on the way.
coups_joues() {
  ferme_combat || true
  etat
  [ "$coups" -ge "$1" ] || [ -n "$(fenetre_titree "Partie terminée")" ]
}
attend_coups() { attend coups_joues "$1"; }

# en_place: the board shows blue's pieces at the top and red's at the bottom.
en_place() {
  read -r r g b <<< "$(couleur 14 62)"
  [ "$b" -gt "$r" ] || return 1
  read -r r g b <<< "$(couleur 14 449)"
  [ "$r" -gt "$b" ]
}

# nouvelle_partie: Jeu ▸ Nouveau jeu contre l'ordinateur from the keyboard, red placed
# automatically; checks the board as the game begins.
nouvelle_partie() {
  touches ctrl+shift+n
  attend_client 521 || echec "la mise en place ne s'ouvre pas"
  clic 78 487
  clic 234 487
  clic 390 487
  attend_client 496 || echec "la partie ne commence pas"
  echo "ok : rouge placé, l'ordinateur a placé bleu, la partie commence"
  attend en_place || true
  read -r r g b <<< "$(couleur 14 62)"
  [ "$b" -gt "$r" ] || echec "les pièces bleues ne sont pas en haut ($r $g $b)"
  read -r r g b <<< "$(couleur 14 449)"
  [ "$r" -gt "$b" ] || echec "les pièces rouges ne sont pas en bas ($r $g $b)"
  echo "ok : bleu en haut, rouge en bas, aucun écran de passage"
  attend_fichier "$historique" $((31 + 400)) || echec "l'historique ne s'écrit pas"
}

# encadre C1 R1 C2 R2: both cells show the gold frame of the last move; the combat window
# that move may have brought up stands over the board, and is closed first.
encadre() {
  ferme_combat || true
  dore "$1" "$2" && dore "$3" "$4"
}

# joue_partie: red's moves dragged, each answered by the computer and its move seen framed,
# until three turns and a fight; false when a flag was taken before (the winner window is
# then closed).
joue_partie() {
  local tours=0 avant pris essai c1 l1 c2 l2 xd yd xa ya
  while :; do
    etat
    [ "$coups" -ge 0 ] || echec "l'historique est illisible"
    [ "$suivant" != "-" ] || echec "rouge n'a plus de coup"
    read -r c1 l1 c2 l2 <<< "$suivant"
    avant=$coups
    # A drag the window did not take is dragged again.
    pris=""
    for essai in 1 2 3; do
      if glisse "$c1" "$l1" "$c2" "$l2" && attend_coups $((avant + 1)); then pris=1; break; fi
      ferme_message || true
      echo "note : glissement ($c1,$l1)→($c2,$l2) non pris, essai $essai"
    done
    [ -n "$pris" ] || echec "le coup rouge ($c1,$l1)→($c2,$l2) n'est pas pris"
    [ -n "$(fenetre_titree "Partie terminée")" ] && break
    attend_coups $((avant + 2)) || echec "l'ordinateur ne répond pas au coup ($c1,$l1)→($c2,$l2)"
    [ -n "$(fenetre_titree "Partie terminée")" ] && break
    tours=$((tours + 1))
    # The computer's move: its two cells are framed (whatever stands on them).
    read -r xd yd xa ya <<< "$dernier"
    attend encadre "$xa" "$ya" "$xd" "$yd" \
      || echec "le coup de l'ordinateur ($xd,$yd)→($xa,$ya) n'est pas encadré"
    echo "ok : coup rouge ($c1,$l1)→($c2,$l2), réponse de l'ordinateur ($xd,$yd)→($xa,$ya) encadrée"
    if [ "$tours" -ge 3 ] && [ "$combats" -ge 1 ]; then
      echo "ok : $tours tours, $combats combat(s)"
      return 0
    fi
    [ "$tours" -lt 40 ] || echec "aucun combat en 40 tours"
  done
  clic_fenetre "$(fenetre_titree "Partie terminée")" 397 280 # Fermer
  attend_disparition "Partie terminée" || echec "la fenêtre du vainqueur ne se ferme pas"
  echo "note : un drapeau est pris après $coups coups, avant trois tours et un combat"
  return 1
}

# A game whose flag falls too soon (a flag left in the front row) is played again.
for partie in 1 2 3; do
  nouvelle_partie
  joue_partie && break
  [ "$partie" -lt 3 ] || echec "trois parties finies avant trois tours et un combat"
done
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
