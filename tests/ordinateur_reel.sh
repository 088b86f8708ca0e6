#!/usr/bin/env bash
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
construction="$(cd "$1" && pwd)"
lance "$construction" '[Interface]
ShowLogo=0
ConfirmExit=0
[Jeu]
ReplayStyle=1
ReplayFile=@DOSSIER@/partie.kth' || echec "le jeu ne démarre pas"
historique="$dossier/partie.kth"

# etat: reads the history into `coups` (move records), `combats` (attacks among them),
# `dernier` (the last move: "cD lD cA lA") and `suivant` (the red move to drag, or "-").
etat() {
  local ligne xd yd xa ya
  ligne=$("$construction/kt_coup_souris" "$historique" 2>/dev/null) || ligne="-1 0 - - - - -"
  read -r coups combats xd yd xa ya suivant <<< "$ligne"
  dernier="$xd $yd $xa $ya"
}

# ferme_combat: closes the combat window if it is up; true when it was.
ferme_combat() {
  dialogue=$(fenetre_titree "Résultat du combat")
  [ -n "$dialogue" ] || return 1
  ferme_boite "Résultat du combat"
}

# attend_coups N: waits up to 20 s for the history to hold N moves, closing the combat
# windows the moves bring up on the way.
attend_coups() {
  for _ in $(seq 100); do
    ferme_combat || true
    etat
    [ "$coups" -ge "$1" ] && return 0
    [ -n "$(fenetre_titree "Partie terminée")" ] && return 0
    sleep 0.2
  done
  return 1
}

# Jeu ▸ Nouveau jeu contre l'ordinateur, from the keyboard once the window has the focus.
touches ctrl+shift+n
attend_client 521 || echec "la mise en place ne s'ouvre pas"
clic 78 487
clic 234 487
clic 390 487
attend_client 496 || echec "la partie ne commence pas"
echo "ok : rouge placé, l'ordinateur a placé bleu, la partie commence"
read -r r g b <<< "$(couleur 14 62)"
[ "$b" -gt "$r" ] || echec "les pièces bleues ne sont pas en haut ($r $g $b)"
read -r r g b <<< "$(couleur 14 449)"
[ "$r" -gt "$b" ] || echec "les pièces rouges ne sont pas en bas ($r $g $b)"
echo "ok : bleu en haut, rouge en bas, aucun écran de passage"
attend_fichier "$historique" $((31 + 400)) || echec "l'historique ne s'écrit pas"

tours=0
fin=""
while :; do
  etat
  [ "$coups" -ge 0 ] || echec "l'historique est illisible"
  [ "$suivant" != "-" ] || echec "rouge n'a plus de coup"
  read -r c1 l1 c2 l2 <<< "$suivant"
  avant=$coups
  # A drag the window did not take (the pointer moved too early) is dragged again.
  pris=""
  for essai in 1 2 3; do
    glisse "$c1" "$l1" "$c2" "$l2"
    if attend_coups $((avant + 1)); then pris=1; break; fi
    ferme_message || true
    echo "note : glissement ($c1,$l1)→($c2,$l2) non pris, essai $essai"
  done
  [ -n "$pris" ] || echec "le coup rouge ($c1,$l1)→($c2,$l2) n'est pas pris"
  [ -n "$(fenetre_titree "Partie terminée")" ] && { fin=1; break; }
  attend_coups $((avant + 2)) || echec "l'ordinateur ne répond pas au coup ($c1,$l1)→($c2,$l2)"
  [ -n "$(fenetre_titree "Partie terminée")" ] && { fin=1; break; }
  tours=$((tours + 1))
  # The computer's move: its arrival cell (or, after a fight it lost, its start) is framed.
  read -r xd yd xa ya <<< "$dernier"
  for _ in $(seq 25); do dore "$xa" "$ya" && dore "$xd" "$yd" && break; sleep 0.2; done
  dore "$xa" "$ya" && dore "$xd" "$yd" \
    || echec "le coup de l'ordinateur ($xd,$yd)→($xa,$ya) n'est pas encadré"
  echo "ok : coup rouge ($c1,$l1)→($c2,$l2), réponse de l'ordinateur ($xd,$yd)→($xa,$ya) encadrée"
  if [ "$tours" -ge 3 ] && [ "$combats" -ge 1 ]; then break; fi
  [ "$tours" -lt 40 ] || echec "aucun combat en 40 tours"
done
if [ -n "$fin" ]; then
  dialogue=$(fenetre_titree "Partie terminée")
  ferme_boite "Partie terminée"
  echo "ok : la partie s'est finie par une prise de drapeau après $coups coups"
  [ "$tours" -ge 1 ] || echec "la partie finit avant que l'ordinateur ait joué"
fi
echo "ok : $tours tours, $combats combat(s)"
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
