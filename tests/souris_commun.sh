# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the real-mouse tests that go through the game's own windows: message boxes,
# Qt's file dialogs, files written on disk. Builds on the Xvfb helpers; source it, then call
# these functions.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb_commun.sh"

# echec MESSAGE: the test fails with that message; the screen at that moment is kept in
# /tmp/souris_echec.png.
echec() {
  import -window root /tmp/souris_echec.png 2>/dev/null || true
  echo "ÉCHEC : $*"
  exit 1
}

# fenetre_titree TITLE: the id of a visible window with exactly that title (empty if none).
fenetre_titree() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true
}

# attend_fenetre TITLE: waits up to 60 s for a window with that title; its id in `dialogue`.
titre_visible() {
  dialogue=$(fenetre_titree "$1")
  [ -n "$dialogue" ]
}
attend_fenetre() {
  dialogue=""
  attend titre_visible "$1"
}

# attend_disparition TITLE: waits up to 60 s until no window with that title is shown.
titre_absent() { [ -z "$(fenetre_titree "$1")" ]; }
attend_disparition() { attend titre_absent "$1"; }

# attend_fichier PATH SIZE: waits up to 60 s for the file to hold at least SIZE bytes.
fichier_de() { [ -f "$1" ] && [ "$(stat -c %s "$1")" -ge "$2" ]; }
attend_fichier() { attend fichier_de "$1" "$2"; }

# touches KEYS...: keys typed into the game's main window (given the focus first: there is
# no window manager under Xvfb); the caller waits for what they bring.
touches() {
  xdotool windowfocus --sync "$fenetre" key --clearmodifiers "$@"
}

# choisit_menu LETTER KEY: the menu bar's menu opened with Alt+LETTER, waited for (up to 60 s)
# until it shows in a window of its own, then its entry picked by KEY.
# menu_ouvert BEFORE: a window not among BEFORE shows with its top at the foot of the menu bar
# (a menu; a tooltip would stand by the pointer).
menu_ouvert() {
  local id x y
  for id in $(visibles | grep -vxF "$1"); do
    read -r x y <<< "$(origine "$id")"
    [ "${y:-0}" -ge "$Y" ] && [ "${y:-0}" -le $((Y + menu + 4)) ] && return 0
  done
  return 1
}
choisit_menu() {
  local avant
  avant=$(visibles)
  touches "alt+$1"
  attend menu_ouvert "$avant" || echec "le menu Alt+$1 ne s'ouvre pas"
  xdotool key "$2"
}

# focus_sur ID: the keyboard's focus is on that window.
focus_sur() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# choisit_fichier TITLE PATH: in the file dialog with that title, types the full path in the
# name field (which has the focus when the dialog opens) and confirms; waits for it to close.
# The keys go out only while the dialog holds the keyboard's focus (up to 60 s).
choisit_fichier() {
  attend_fenetre "$1" || echec "la boîte « $1 » n'apparaît pas"
  xdotool windowfocus --sync "$dialogue"
  attend focus_sur "$dialogue" || echec "la boîte « $1 » ne prend pas le clavier"
  # Whatever the dialog proposes is replaced by the path.
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$2"
  attend focus_sur "$dialogue" || echec "la boîte « $1 » perd le clavier"
  xdotool key Return
  attend_disparition "$1" || echec "la boîte « $1 » ne se ferme pas"
}

# ferme_boite TITLE: a message box with that title is closed with Return.
ferme_boite() {
  xdotool windowfocus --sync "$dialogue" key Return
  attend_disparition "$1" || echec "la boîte « $1 » ne se ferme pas"
}

# capture NAME: the whole screen into /tmp/souris_NAME.png.
capture() { import -window root "/tmp/souris_$1.png"; }

# clic_fenetre ID X Y: a click at a point of another window (a dialog of the game); the caller
# waits for what it brings.
clic_fenetre() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/F_/')"
  xdotool mousemove $((F_X + $2)) $((F_Y + $3)) click 1
}

# dore C R: whether the gold frame of the last move shows in the top left corner of a board
# cell (the rounded corner of a piece leaves it in sight).
dore() {
  local r g b
  read -r r g b <<< "$(couleur $(($1 * 43 + 10)) $(($2 * 43 + 41)))"
  [ "$r" -ge 220 ] && [ "$g" -ge 170 ] && [ "$g" -le 235 ] && [ "$b" -le 90 ]
}

# lance_avec_historique BUILD_DIR: starts the game as `lance` does, every move written to the
# history file `historique` in its folder; `construction` is the build folder, absolute.
lance_avec_historique() {
  construction="$(cd "$1" && pwd)"
  lance "$construction" '[Interface]
ShowLogo=0
ConfirmExit=0
[Jeu]
ReplayStyle=1
ReplayFile=@DOSSIER@/partie.kth' || echec "le jeu ne démarre pas"
  historique="$dossier/partie.kth"
}

# etat: reads the history through kt_coup_souris into `coups` (move records, -1 while the
# file cannot be read), `combats` (attacks among them), `dernier` (the last move:
# "cD lD cA lA") and `suivant` (a red move to drag, or "-").
etat() {
  local ligne xd yd xa ya
  ligne=$("$construction/kt_coup_souris" "$historique" 2> /dev/null) || ligne="-1 0 - - - - -"
  read -r coups combats xd yd xa ya suivant <<< "$ligne"
  dernier="$xd $yd $xa $ya"
}
