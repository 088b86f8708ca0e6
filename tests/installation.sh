#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a temporary prefix P and checks Debian's layout for games: the
# program in P/games, its pictures and help pages in P/share/games/kel-tarvolen, the launcher,
# the icons, the AppStream entry, the manual pages and the documents; then, when Xvfb and
# xdotool are there, starts the installed game from another folder and waits for its main
# window, at 100 % and with the display scale set to 200 % in its settings, which live in the
# user's data folder and never under P; and once more as the launcher's second action, the
# game against the computer, whose placement widens the window.
# Usage: installation.sh BUILD_DIR
set -euo pipefail
# The Xvfb starter of the real-mouse tests (this script's own functions of the same names,
# defined below, replace those it brings); the game's language stays the machine's here.
langue_avant="${LC_ALL-}"
source "$(dirname "$0")/../scripts/xvfb_commun.sh"
if [ -n "$langue_avant" ]; then export LC_ALL="$langue_avant"; else unset LC_ALL; fi
construction="$(cd "$1" && pwd)"
temp="$(mktemp -d)"
pid_jeu=""
pid_xvfb=""
nettoie() {
  kill $pid_jeu $pid_xvfb 2>/dev/null || true
  wait $pid_jeu $pid_xvfb 2>/dev/null || true
  rm -rf "$temp"
}
trap nettoie EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

prefixe="$temp/prefixe"
cmake --install "$construction" --prefix "$prefixe" > "$temp/install.log"
id=org.keltarvolen.KelTarvolen
programme="$prefixe/games/kel_tarvolen"
partage="$prefixe/share/games/kel-tarvolen"

[ -x "$programme" ] && [ ! -L "$programme" ] || echec "programme absent de $prefixe/games"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")"
[ "$("$programme" --version)" = "kel_tarvolen $version" ] || echec "--version ne donne pas $version"
for f in map.bmp map@2x.bmp map_reserve.bmp change_bleu@2x.bmp pion_rouge_1.bmp \
         pion_bleu_drapeau@2x.bmp pion_rouge_1.cur pion_bleu@2x.cur splashscreen.bmp \
         en/change_rouge.bmp en/splashscreen@2x.bmp; do
  [ -s "$partage/res/$f" ] || echec "res/$f absent"
done
for f in hlp/index.html hlp/en/index.html hlp/en/index_options.html hlp/en/index_moreinfo.html; do
  [ -s "$partage/$f" ] || echec "$f absent"
done
# Network play is a module of its own, loaded when it is asked for: the program itself does
# not need Qt Network.
module="$prefixe/lib/games/kel-tarvolen/kel_tarvolen_reseau.so"
[ -s "$module" ] || echec "module réseau absent de $prefixe/lib/games/kel-tarvolen"
if command -v readelf > /dev/null; then
  readelf -d "$programme" | grep -q 'libQt6Network' && echec "le programme charge Qt Network au démarrage"
  readelf -d "$module" | grep -q 'libQt6Network' || echec "le module réseau ne lie pas Qt Network"
fi
for f in hlp/index_moreinfo.html hlp/en/index_moreinfo.html; do
  grep -qF "Version <strong>$version</strong>" "$partage/$f" \
    || echec "$f ne donne pas la version $version"
done
for f in share/metainfo/$id.metainfo.xml share/man/man6/kel_tarvolen.6.gz \
         share/man/fr/man6/kel_tarvolen.6.gz share/doc/kel-tarvolen/copyright \
         share/doc/kel-tarvolen/changelog.gz; do
  [ -s "$prefixe/$f" ] || echec "$f absent"
done

lanceur="$prefixe/share/applications/$id.desktop"
[ -f "$lanceur" ] || echec "lanceur absent"
for ligne in '[Desktop Entry]' 'Type=Application' 'Name=Kel Tarvolen' "Icon=$id" \
             'Categories=Game;BoardGame;StrategyGame;' \
             'Comment=Jeu de stratégie à rangs cachés pour deux joueurs sur un même écran' \
             "Exec=\"$programme\"" 'Actions=ContreOrdinateur;' '[Desktop Action ContreOrdinateur]' \
             "Exec=\"$programme\" --contre-ordinateur"; do
  grep -qxF "$ligne" "$lanceur" || echec "ligne « $ligne » absente du lanceur"
done
if command -v desktop-file-validate > /dev/null; then
  avis="$(desktop-file-validate "$lanceur" 2>&1)" || { echo "$avis"; echec "lanceur refusé par desktop-file-validate"; }
  [ -z "$avis" ] || { echo "$avis"; echec "avertissements de desktop-file-validate"; }
fi
for taille in 16 22 24 32 48 64 128 256; do
  icone="$prefixe/share/icons/hicolor/${taille}x${taille}/apps/$id.png"
  [ -s "$icone" ] || echec "icône $taille absente"
  if command -v identify > /dev/null; then
    [ "$(identify -format '%wx%h' "$icone")" = "${taille}x${taille}" ] || echec "icône $taille mal dimensionnée"
  fi
done

command -v Xvfb > /dev/null && command -v xdotool > /dev/null || { echo "sans Xvfb : démarrage non vérifié"; exit 0; }

demarre_xvfb 1280x1024x24 || echec "Xvfb ne démarre pas"
export HOME="$temp/maison" XDG_DATA_HOME="$temp/maison/donnees"
mkdir -p "$HOME"
unset QT_SCALE_FACTOR

reglages="$XDG_DATA_HOME/Kel Tarvolen/kel_tarvolen.ini"
mkdir -p "$(dirname "$reglages")"

# demarre ECHELLE LARGEUR [OPTION]: the installed game, started from another folder with its
# settings in the user's data folder, shows its main window at the given width.
demarre() {
  printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\nEchelle=%s\r\n' "$1" > "$reglages"
  (cd "$temp" && QT_QPA_PLATFORM=xcb exec "$programme" ${3:-} > "$temp/jeu.log" 2>&1) &
  pid_jeu=$!
  local fenetre="" largeur=""
  for _ in $(seq 100); do
    fenetre=$(xdotool search --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
    if [ -n "$fenetre" ]; then
      largeur=$(xdotool getwindowgeometry --shell "$fenetre" | sed -n 's/^WIDTH=//p')
      [ "$largeur" = "$2" ] && break
    fi
    kill -0 $pid_jeu 2>/dev/null || { cat "$temp/jeu.log" >&2; echec "le jeu installé s'est arrêté"; }
    sleep 0.2
  done
  [ "$largeur" = "$2" ] || echec "fenêtre de largeur ${largeur:-?} au lieu de $2 (Echelle=$1 ${3:-})"
  kill $pid_jeu
  wait $pid_jeu 2>/dev/null || true
  pid_jeu=""
  sleep 0.3
}
demarre 100 444
demarre 150 666
# 200 % does not fit this 1280 × 1024 screen: the game shows the largest size that does.
demarre 200 666
# Placement against the computer shows the reserve: the client area is 624 pixels wide.
demarre 100 624 --contre-ordinateur

# lance: the installed game started, its main window in `fenetre`.
lance() {
  printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n' > "$reglages"
  (cd "$temp" && QT_QPA_PLATFORM=xcb exec "$programme" > "$temp/jeu.log" 2>&1) &
  pid_jeu=$!
  fenetre=""
  for _ in $(seq 100); do
    fenetre=$(xdotool search --pid $pid_jeu --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
    [ -n "$fenetre" ] && break
    sleep 0.2
  done
  [ -n "$fenetre" ] || echec "la fenêtre du jeu installé n'apparaît pas"
  sleep 0.5
}
# bouton_reseau TITLE: the tool bar's network button (40 pixels from the left, 13 below the
# menu bar; the client area is 457 pixels high) clicked until a window of the game titled
# TITLE shows; its id in `vue`.
bouton_reseau() {
  eval "$(xdotool getwindowgeometry --shell "$fenetre" | sed 's/^/F_/')"
  vue=""
  for _ in $(seq 5); do
    xdotool mousemove $((F_X + 40)) $((F_Y + F_HEIGHT - 457 + 13)) click 1
    for _ in $(seq 25); do
      vue=$(xdotool search --onlyvisible --pid $pid_jeu --name "^$1\$" 2>/dev/null | head -1) || true
      [ -n "$vue" ] && return 0
      sleep 0.2
    done
  done
  return 1
}
arrete() {
  kill $pid_jeu
  wait $pid_jeu 2>/dev/null || true
  pid_jeu=""
}

# "Nouveau jeu réseau ...": the installed game loads its network module only then, and opens
# the network window.
lance
grep -q 'libQt6Network' "/proc/$pid_jeu/maps" && echec "Qt Network chargé avant le jeu en réseau"
bouton_reseau 'Nouveau jeu réseau' \
  || { cat "$temp/jeu.log" >&2; echec "la fenêtre réseau du jeu installé ne s'ouvre pas"; }
grep -q 'kel_tarvolen_reseau.so' "/proc/$pid_jeu/maps" || echec "module réseau non chargé"
arrete

# Without its module the game says so in French when network play is asked for, and goes on.
mv "$module" "$temp/module_de_cote.so"
lance
bouton_reseau 'Erreur' || echec "sans son module, le jeu ne dit rien du jeu en réseau"
xdotool key --window "$vue" Return 2>/dev/null || true
sleep 0.5
kill -0 $pid_jeu 2>/dev/null || echec "sans son module, le jeu s'est arrêté"
arrete
mv "$temp/module_de_cote.so" "$module"
[ -z "$(find "$prefixe" -newer "$lanceur" -type f)" ] || echec "le jeu a écrit sous le préfixe"
echo "installation vérifiée"
