#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Play through the Internet under Xvfb, with the real mouse: a message server of the
# script's own on the loopback (nats-server), and two copies of the program on one display,
# each in a folder and a home of its own. Each opens "Jeu ▸ Jouer par Internet ..." and
# connects; the first creates a game, the second types its code (read from the first copy's
# log, as a friend would read it on the phone) and joins; the first accepts; both see the
# same fingerprint and close the window; each places its pieces with its own buttons; then a
# few moves each (framed in gold on both screens) until a fight, whose window opens on both
# screens. Each copy's log tells the steps of its window ("Internet : ...") and of its game.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
source "$(dirname "$0")/deux_copies_commun.sh"
verifie_outils "la partie par Internet n'est pas jouée"
command -v nats-server > /dev/null || echec "nats-server manque : la partie par Internet n'est pas jouée"
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR

construction="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
racine="$(mktemp -d)"
arrete_tout() {
  local etat=$? cote
  if [ "$etat" -ne 0 ]; then
    for cote in a b; do
      echo "--- journal de la copie $cote"
      cat "$racine/$cote/jeu.log" 2> /dev/null || true
    done
  fi
  kill "${pid_a:-}" "${pid_b:-}" "${pid_xvfb:-}" "${pid_nats:-}" 2> /dev/null || true
  wait "${pid_a:-}" "${pid_b:-}" "${pid_xvfb:-}" "${pid_nats:-}" 2> /dev/null || true
  rm -rf "$racine"
}
trap arrete_tout EXIT

# The server, on a port it chooses, read from its log.
nats-server -a 127.0.0.1 -p -1 -c "$source_dir/installation/nats-server.conf" 2> "$racine/nats.log" &
pid_nats=$!
port_nats() {
  port=$(sed -n 's/.*Listening for client connections on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$racine/nats.log")
  [ -n "$port" ]
}
attend port_nats || echec "nats-server ne démarre pas"
serveur="nats://127.0.0.1:$port"
echo "ok : un serveur de messages sur $serveur"

ecran_large

# internet NAME: that copy's "Jouer par Internet" window, opened from its "Jeu" menu; its id
# in `internet`.
fenetre_internet_de() {
  internet=$(xdotool search --all --onlyvisible --pid "$1" --name '^Jouer par Internet$' 2>/dev/null | head -1) || true
  [ -n "$internet" ]
}
ouvre_internet() {
  sur "$1"
  xdotool mousemove $((X + 18)) $((Y + 8)) click 1
  sleep 0.3
  xdotool mousemove $((X + 89)) $((Y + 91)) click 1
  attend fenetre_internet_de "$(eval echo "\$pid_$1")" || echec "la fenêtre « Jouer par Internet » de la copie $1 ne s'ouvre pas"
}
# Points of the window, from its top left corner.
se_connecter() { clic_fenetre "$internet" 468 49; }
creer() { clic_fenetre "$internet" 60 260; }
champ_code() { clic_fenetre "$internet" 357 260; }
rejoindre() { clic_fenetre "$internet" 468 260; }
accepter() { clic_fenetre "$internet" 382 288; }
fermer() { clic_fenetre "$internet" 468 498; }

copie a 0 "Serveur=$serveur" "Nom=Alice"
copie b 700 "Serveur=$serveur" "Nom=Bruno"
echo "ok : deux copies du jeu sur un même écran"

ouvre_internet a
internet_a=$internet
se_connecter
attend_journal a "Internet : Connecté au serveur $serveur."
creer
attend_journal a "Internet : Partie créée. Donnez le code"
code=$(sed -n 's/.*Donnez le code \([0-9A-Z]\{4\}-[0-9A-Z]\{4\}\).*/\1/p' "$racine/a/jeu.log" | head -1)
[ -n "$code" ] || echec "la copie a ne montre pas de code"
echo "ok : Alice crée une partie, code $code"

ouvre_internet b
internet_b=$internet
se_connecter
attend_journal b "Internet : Connecté au serveur $serveur."
champ_code
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$code"
rejoindre
attend_journal b "Internet : Demande envoyée pour la partie $code..."
attend_journal a "Internet : Bruno demande à jouer."
echo "ok : Bruno tape le code et demande, Alice voit son nom"
internet=$internet_a
accepter
attend_journal a "Internet : La partie commence."
attend_journal b "Internet : La partie commence."
empreinte_a=$(sed -n 's/.*votre adversaire : \([0-9 ]*\)\.$/\1/p' "$racine/a/jeu.log")
empreinte_b=$(sed -n 's/.*votre adversaire : \([0-9 ]*\)\.$/\1/p' "$racine/b/jeu.log")
[ -n "$empreinte_a" ] && [ "$empreinte_a" = "$empreinte_b" ] \
  || echec "les empreintes diffèrent : « $empreinte_a » et « $empreinte_b »"
echo "ok : Alice accepte, la partie commence, même empreinte des deux côtés ($empreinte_a)"
internet=$internet_a
fermer
internet=$internet_b
fermer

places_les_deux
echo "ok : chacun a placé ses pièces, la partie commence, rouge au trait"

jusqu_au_combat
if [ -n "$(fenetre_titree "Partie terminée")" ]; then
  echo "ok : le premier combat prend le drapeau bleu : la partie est finie sur les deux écrans"
else
  echo "ok : le combat s'affiche sur les deux écrans"
  ferme_combats
fi
echo "ok : partie par Internet jouée à la souris"
