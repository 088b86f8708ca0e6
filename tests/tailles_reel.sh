#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Display sizes on real screens under Xvfb: with 200 % stored, on a 1920 × 1080 screen the
# game shows at 200 % and none of its windows leaves the screen, the main window in placement
# (its largest) included; on a 1280 × 1024 screen it shows at 150 %, the largest that fits.
# Each window's place is read from the X server.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb_commun.sh"
verifie_outils "les tailles sur un vrai écran ne sont pas vérifiées"
construction="$(cd "$1" && pwd)"
pid_jeu="" pid_xvfb="" dossier=""
arrete_tout() {
  kill ${pid_jeu:-} ${pid_xvfb:-} 2>/dev/null || true
  wait ${pid_jeu:-} ${pid_xvfb:-} 2>/dev/null || true
  [ -n "${dossier:-}" ] && rm -rf "$dossier"
  pid_jeu="" pid_xvfb="" dossier=""
}
trap arrete_tout EXIT
echec() {
  echo "ÉCHEC : $*"
  exit 1
}

# sur_ecran ID: the window lies wholly within the screen (no window manager: no frame).
sur_ecran() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$largeur_ecran" ] &&
    [ $((Y + HEIGHT)) -le "$hauteur_ecran" ] && return 0
  echo "fenêtre $1 en $X,$Y de ${WIDTH}x$HEIGHT hors d'un écran de ${largeur_ecran}x$hauteur_ecran" >&2
  return 1
}
# toutes_sur_ecran: every window of the game on screen lies within it.
toutes_sur_ecran() {
  local id
  for id in $(visibles); do sur_ecran "$id" || return 1; done
}
largeur_est() { position && [ "$WIDTH" -eq "$1" ]; }
titre_montre() { xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1; }

# essaie SCREEN STORED WIDTH_AT_START SCALE: the game started on a screen of SCREEN (WxH) with
# the scale STORED in its settings shows a main window WIDTH_AT_START wide; at SCALE % its
# windows stay on screen.
essaie() {
  largeur_ecran=${1%x*} hauteur_ecran=${1#*x}
  dossier="$(mktemp -d)"
  cp "$construction/kel_tarvolen" "$construction/kel_tarvolen_reseau.so" "$dossier/"
  ln -s "$construction/res" "$dossier/res"
  ln -s "$construction/hlp" "$dossier/hlp"
  printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\nEchelle=%s\r\n[Jeu]\r\nReplayStyle=0\r\n' \
    "$2" > "$dossier/kel_tarvolen.ini"
  demarre_xvfb "${1}x24" || echec "Xvfb ne démarre pas"
  (cd "$dossier" && QT_QPA_PLATFORM=xcb exec ./kel_tarvolen > "$dossier/jeu.log" 2>&1) &
  pid_jeu=$!
  fenetre=""
  attend_fenetre_jeu() {
    fenetre=$(xdotool search --onlyvisible --name '^Kel Tarvolen$' 2>/dev/null | head -1) || true
    [ -n "$fenetre" ]
  }
  attend attend_fenetre_jeu || { cat "$dossier/jeu.log" >&2; echec "la fenêtre n'apparaît pas ($1)"; }
  attend largeur_est "$3" || echec "fenêtre de largeur $WIDTH au lieu de $3 ($1, $2 %)"
  toutes_sur_ecran || echec "au démarrage ($1, $4 %)"
  local s=$(($4))
  # Placement: the client area widens to 624 × 521 (at 100 %) with the reserve.
  xdotool windowfocus --sync "$fenetre" key --clearmodifiers ctrl+n
  attend largeur_est $((624 * s / 100)) || echec "pas de placement ($1, $4 %)"
  attend toutes_sur_ecran || echec "en placement ($1, $4 %)"
  # The options dialog from the tool bar's button (189 pixels from the left at 100 %).
  position
  local menu=$((HEIGHT - 521 * s / 100))
  xdotool mousemove $((X + 200 * s / 100)) $((Y + menu + 13 * s / 100)) click 1
  attend titre_montre Options || echec "les options ne s'ouvrent pas ($1, $4 %)"
  toutes_sur_ecran || echec "avec les options ($1, $4 %)"
  arrete_tout
}

essaie 1920x1080 200 888 200
essaie 1280x1024 200 666 150
essaie 1280x1024 150 666 150
echo "tailles sur écran réel : ok"
