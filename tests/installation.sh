#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what a desktop needs: the
# program with res/ and hlp/ beside it, its link in bin/, the launcher and the icons; then, when
# Xvfb and xdotool are there, starts the installed game through its link and waits for its
# main window, at 100 % and with the display scale set to 200 % in its settings.
# Usage: installation.sh BUILD_DIR
set -euo pipefail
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
jeu="$prefixe/lib/kel-tarvolen"

[ -x "$jeu/kel_tarvolen" ] || echec "programme absent de $jeu"
[ -L "$prefixe/bin/kel_tarvolen" ] || echec "lien bin/kel_tarvolen absent"
[ "$(readlink -f "$prefixe/bin/kel_tarvolen")" = "$(readlink -f "$jeu/kel_tarvolen")" ] \
  || echec "bin/kel_tarvolen ne mène pas au programme"
for f in map.bmp map@2x.bmp map_reserve.bmp change_bleu@2x.bmp pion_rouge_1.bmp \
         pion_bleu_drapeau@2x.bmp pion_rouge_1.cur pion_bleu@2x.cur splashscreen.bmp; do
  [ -s "$jeu/res/$f" ] || echec "res/$f absent"
done
[ -s "$jeu/hlp/index.html" ] || echec "hlp/index.html absent"

lanceur="$prefixe/share/applications/kel-tarvolen.desktop"
[ -f "$lanceur" ] || echec "lanceur absent"
for ligne in '[Desktop Entry]' 'Type=Application' 'Name=Kel Tarvolen' 'Icon=kel-tarvolen' \
             'Categories=Game;BoardGame;' \
             'Comment=Jeu de stratégie à rangs cachés pour deux joueurs sur un même écran' \
             "Exec=\"$prefixe/bin/kel_tarvolen\""; do
  grep -qxF "$ligne" "$lanceur" || echec "ligne « $ligne » absente du lanceur"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$lanceur" || echec "lanceur refusé par desktop-file-validate"
fi
for taille in 16 22 24 32 48 64 128 256; do
  icone="$prefixe/share/icons/hicolor/${taille}x${taille}/apps/kel-tarvolen.png"
  [ -s "$icone" ] || echec "icône $taille absente"
  if command -v identify > /dev/null; then
    [ "$(identify -format '%wx%h' "$icone")" = "${taille}x${taille}" ] || echec "icône $taille mal dimensionnée"
  fi
done

command -v Xvfb > /dev/null && command -v xdotool > /dev/null || { echo "sans Xvfb : démarrage non vérifié"; exit 0; }

Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 > "$temp/affichage" 2>/dev/null &
pid_xvfb=$!
for _ in $(seq 100); do [ -s "$temp/affichage" ] && break; sleep 0.1; done
[ -s "$temp/affichage" ] || echec "Xvfb ne démarre pas"
export DISPLAY=":$(head -1 "$temp/affichage")"
export HOME="$temp/maison" XDG_DATA_HOME="$temp/maison/donnees"
mkdir -p "$HOME"
unset QT_SCALE_FACTOR

# demarre ECHELLE LARGEUR: the installed game, started through its link from another folder,
# shows its main window at the given width.
demarre() {
  printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\nEchelle=%s\r\n' "$1" > "$jeu/kel_tarvolen.ini"
  (cd "$temp" && QT_QPA_PLATFORM=xcb exec "$prefixe/bin/kel_tarvolen" > "$temp/jeu.log" 2>&1) &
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
  [ "$largeur" = "$2" ] || echec "fenêtre de largeur ${largeur:-?} au lieu de $2 (Echelle=$1)"
  kill $pid_jeu
  wait $pid_jeu 2>/dev/null || true
  pid_jeu=""
  sleep 0.3
}
demarre 100 444
demarre 200 888
echo "installation vérifiée"
