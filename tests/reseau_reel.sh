#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game between two computers under Xvfb, with the real mouse: two copies of the program on
# one display, each in a folder and a home of its own. The first hosts through its network
# window, the second joins through its own ("Client" page, address, "Connecter"); the host
# accepts, both press "OK", each places its pieces with its own buttons; then a few moves each
# (the move framed in gold on both screens) until a fight, whose window opens on both screens;
# then the guest's "Déconnecter", which the host sees as a lost connection. Then both programs
# are killed outright and started again: each takes its game up from its file through its own
# "Nouveau jeu réseau ..." question, the guest comes back to the host by itself, and the side
# in turn plays a move framed on both screens. Each copy's log tells the steps of its network
# window and of its game ("Réseau (...) : ...").
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
source "$(dirname "$0")/deux_copies_commun.sh"
verifie_outils "la partie en réseau n'est pas jouée"
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR

construction="$(cd "$1" && pwd)"
racine="$(mktemp -d)"
# On the way out both copies stop; after a failure their logs are shown.
arrete_tout() {
  local etat=$? cote
  if [ "$etat" -ne 0 ]; then
    for cote in a b; do
      echo "--- journal de la copie $cote"
      cat "$racine/$cote/jeu.log" 2> /dev/null || true
    done
  fi
  kill "${pid_a:-}" "${pid_b:-}" "${pid_xvfb:-}" 2> /dev/null || true
  wait "${pid_a:-}" "${pid_b:-}" "${pid_xvfb:-}" 2> /dev/null || true
  rm -rf "$racine"
}
trap arrete_tout EXIT

# A port nothing listens on, for the host.
port=$((40000 + RANDOM % 20000))
while (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null; do port=$((40000 + RANDOM % 20000)); done

ecran_large

# reseau NAME: that copy's network window, opened from its tool bar; its id in `reseau`.
fenetre_reseau_de() {
  reseau=$(xdotool search --all --onlyvisible --pid "$1" --name '^Nouveau jeu réseau$' 2>/dev/null | head -1) || true
  [ -n "$reseau" ]
}
ouvre_reseau() {
  sur "$1"
  clic 40 13
  attend fenetre_reseau_de "$(eval echo "\$pid_$1")" || echec "la fenêtre réseau de la copie $1 ne s'ouvre pas"
}
# Points of the network window: its two page tabs, the address box, the two buttons of the
# group box, the "OK" button (the pages stand below the 33-pixel tabs).
onglet_client() { clic_fenetre "$reseau" 157 16; }
bouton_gauche() { clic_fenetre "$reseau" 236 90; } # Accepter / Connecter
bouton_droit() { clic_fenetre "$reseau" 348 90; }  # Rejeter / Déconnecter
bouton_ok() { clic_fenetre "$reseau" 364 154; }

copie a 0 "Port=$port"
copie b 700 "Port=$port"
echo "ok : deux copies du jeu sur un même écran"

# The host listens, the guest asks, the host accepts, both start.
ouvre_reseau a
attend_journal a "En attente de connexion... (port $port)"
ouvre_reseau b
onglet_client
clic_fenetre "$reseau" 96 97
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "127.0.0.1:$port"
bouton_gauche
attend_journal b "Connexion à 127.0.0.1 (port $port)..."
attend_journal a "Demande de connexion de 127.0.0.1"
echo "ok : le client demande, le serveur voit son adresse"
fenetre_reseau_de "$pid_a" || echec "la fenêtre réseau du serveur n'est plus là"
bouton_gauche
attend_journal a "Client accepté : OK lance le jeu réseau."
attend_journal b "Connexion acceptée : OK lance le jeu réseau."
echo "ok : le serveur accepte, le client le sait"
bouton_ok
fenetre_reseau_de "$pid_b" || echec "la fenêtre réseau du client n'est plus là"
bouton_ok

places_les_deux
echo "ok : chacun a placé ses pièces, la partie commence, rouge au trait"

jusqu_au_combat
if [ -n "$(fenetre_titree "Partie terminée")" ]; then
  # The game is over at its first fight: nothing is left to leave and take up again. The
  # whole scenario starts again with new placements (at most twice).
  echo "note : le drapeau bleu était en première ligne"
  essai=${KT_ESSAI_RESEAU:-1}
  [ "$essai" -lt 3 ] || echec "le drapeau bleu était en première ligne à chaque essai"
  trap - EXIT
  arrete_tout
  exec env KT_ESSAI_RESEAU=$((essai + 1)) bash "$0" "$@"
else
  echo "ok : le combat s'affiche sur les deux écrans"
  ferme_combats
fi

# The guest leaves through its network window; the host keeps its game and says so.
ouvre_reseau b
onglet_client
bouton_droit
attend_journal b "Déconnecté."
attend_journal a "La connexion avec l'autre ordinateur est perdue"
echo "ok : le client se déconnecte, le serveur garde la partie"
kill -0 "$pid_a" || echec "le serveur s'est arrêté"
kill -0 "$pid_b" || echec "le client s'est arrêté"

# Both programs die at once, as in a crash: nothing is closed, nothing is said.
kill -9 "$pid_a" "$pid_b"
wait "$pid_a" "$pid_b" 2> /dev/null || true
for cote in a b; do
  mv "$racine/$cote/jeu.log" "$racine/$cote/avant.log"
  ls "$racine/$cote"/kel_tarvolen_reseau_*.ktr > /dev/null 2>&1 \
    || echec "la copie $cote n'a pas gardé sa partie sur le disque"
done
echo "ok : les deux programmes s'arrêtent net, chacun a gardé sa partie"

# Each starts again and says yes to taking its game up; the host first.
reprend() { # reprend NAME X
  lance "$1" "$2"
  sur "$1"
  clic 40 13
  attend_fenetre "Question" || echec "la copie $1 ne propose pas de reprendre sa partie"
  xdotool windowfocus --sync "$dialogue" key --clearmodifiers Return
  attend_disparition "Question" || echec "la question de la copie $1 ne se ferme pas"
}
reprend a 0
reprend b 700
attend_journal a "revient : la partie reprend."
attend_journal b "Connexion acceptée : la partie reprend."
echo "ok : redémarrés, le client revient au serveur et la partie reprend des deux côtés"

# The side in turn plays; its move is framed on both screens.
attend_trait() { journal a "À vous de jouer." || journal b "À vous de jouer."; }
attend attend_trait || echec "personne n'a le trait après la reprise"
# A fight not yet settled on one side when both programs died is settled on the return, and
# its window opens then (on the same line of the log as whose turn it is): closed first.
if [ -n "$(combats)" ]; then
  echo "note : le combat d'avant l'arrêt se règle à la reprise"
  ferme_combats
fi
# (A front piece that moved before is no longer there to step forward.)
if journal a "À vous de jouer."; then
  avance_premiere a b "$pointe"
else
  avance_premiere b a "$bleue" "$bleue2"
fi
echo "ok : un coup après la reprise, encadré sur les deux écrans"
