#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on the machine itself, as a user would have it: installed with apt-get,
# listed by AppStream, started under Xvfb from its launcher's command line with a fresh home
# folder (its settings, changed through the "Affichage ▸ Taille" menu, are written there and
# nowhere under /usr), then removed, leaving nothing of it under /usr and the user's
# settings in place. It changes /usr: continuous integration runs it as root on a throw-away
# machine.
# Usage: paquet_installe.sh PACKAGE.deb
set -euo pipefail
# The Xvfb starter of the real-mouse tests (this script's own functions of the same names,
# defined below, replace those it brings); the game's language stays the machine's here.
langue_avant="${LC_ALL-}"
source "$(dirname "$0")/../scripts/xvfb_commun.sh"
if [ -n "$langue_avant" ]; then export LC_ALL="$langue_avant"; else unset LC_ALL; fi
paquet="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
id=org.keltarvolen.KelTarvolen
temp="$(mktemp -d)"
pid_jeu=""
pid_xvfb=""
installe=""
nettoie() {
  kill $pid_jeu $pid_xvfb 2>/dev/null || true
  wait $pid_jeu $pid_xvfb 2>/dev/null || true
  # A failure half-way leaves no package behind either.
  [ -n "$installe" ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kel-tarvolen > /dev/null 2>&1
  rm -rf "$temp"
}
trap nettoie EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || echec "à lancer en root (le paquet s'installe sous /usr)"
dpkg-deb --contents "$paquet" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' > "$temp/chemins"

debut=$(date +%s%N)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$paquet" > "$temp/apt.log" 2>&1 \
  || { cat "$temp/apt.log"; echec "apt-get install"; }
installe=1
echo "Installation : $(( ($(date +%s%N) - debut) / 1000000 )) ms"
dpkg-query -W -f='${Status}' kel-tarvolen | grep "install ok installed" > /dev/null || echec "paquet non installé"
appstreamcli refresh-cache --force > /dev/null 2>&1 || true
appstreamcli get "$id" | grep -x 'Name: Kel Tarvolen' > /dev/null || echec "absent d'AppStream"

# The launcher's command, the first Exec line without its quotes.
commande="$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop" | sed -n 1p | tr -d '"')"
[ -x "$commande" ] || echec "le lanceur nomme « $commande »"

demarre_xvfb 1280x1024x24 || echec "Xvfb ne démarre pas"
export HOME="$temp/maison"
unset XDG_DATA_HOME XDG_CONFIG_HOME QT_SCALE_FACTOR
mkdir -p "$HOME"
touch "$temp/repere"

(cd "$temp" && QT_QPA_PLATFORM=xcb exec $commande > "$temp/jeu.log" 2>&1) &
pid_jeu=$!
fenetre=""
for _ in $(seq 150); do
  fenetre=$(xdotool search --onlyvisible --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
  [ -n "$fenetre" ] && break
  kill -0 $pid_jeu 2>/dev/null || { cat "$temp/jeu.log" >&2; echec "le jeu installé s'est arrêté"; }
  sleep 0.2
done
[ -n "$fenetre" ] || echec "la fenêtre principale ne s'affiche pas"

# "Affichage ▸ Taille ▸ 150 %" from the keyboard: the game writes its settings file.
reglages="$HOME/.local/share/Kel Tarvolen/kel_tarvolen.ini"
for _ in $(seq 10); do
  xdotool windowfocus --sync "$fenetre" key --clearmodifiers alt+c
  sleep 0.3
  xdotool key t
  sleep 0.3
  xdotool key Down Return
  for _ in $(seq 20); do [ -f "$reglages" ] && break 2; sleep 0.2; done
  xdotool key Escape Escape Escape
done
[ -f "$reglages" ] || { find "$HOME" >&2; echec "réglages absents de $reglages"; }
grep -q '^Echelle=150' "$reglages" || echec "Echelle=150 absente des réglages"
kill $pid_jeu
wait $pid_jeu 2>/dev/null || true
pid_jeu=""
ecrits="$(find /usr -newer "$temp/repere" -type f 2>/dev/null | grep -v '^/usr/lib/python' || true)"
[ -z "$ecrits" ] || echec "le jeu a écrit sous /usr : $ecrits"

debut=$(date +%s%N)
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kel-tarvolen > "$temp/apt.log" 2>&1 \
  || { cat "$temp/apt.log"; echec "apt-get remove"; }
installe=""
echo "Désinstallation : $(( ($(date +%s%N) - debut) / 1000000 )) ms"
appstreamcli refresh-cache --force > /dev/null 2>&1 || true
# Every file of the package is gone, and so is each folder that is its own.
restes=""
while read -r chemin; do
  [ -e "$chemin" ] || continue
  [ -d "$chemin" ] && [ ! -L "$chemin" ] && continue
  restes+="$chemin "
done < "$temp/chemins"
for dossier in /usr/share/games/kel-tarvolen /usr/share/doc/kel-tarvolen; do
  [ -e "$dossier" ] && restes+="$dossier "
done
restes+="$(find /usr -iname '*kel*tarvolen*' -o -iname "$id*" 2>/dev/null | tr '\n' ' ')"
[ -z "${restes// /}" ] || echec "restes sous /usr : $restes"
[ -f "$reglages" ] || echec "les réglages de l'utilisateur ont disparu"
echo "paquet installé, lancé et retiré proprement"
