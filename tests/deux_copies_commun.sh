# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that play one game between two copies of the program on one display
# share (sourced after souris_commun.sh): `racine` holds a folder per copy (a, b), each with
# its log jeu.log; pid_NAME, fenetre_NAME and menu_NAME are set when a copy starts.

# ecran_large: an Xvfb screen wide enough for both windows side by side, for this shell.
ecran_large() {
  demarre_xvfb 1400x800x24 || echec "Xvfb ne démarre pas"
}

# copie NAME X [LINE...]: a copy of the program (from `construction`) in a folder and a home
# of its own, the lines given added to its settings' [Reseau] section, started with its
# window moved to X.
copie() {
  local d="$racine/$1" nom=$1 x=$2
  shift 2
  mkdir -p "$d/home"
  cp "$construction/kel_tarvolen" "$construction/kel_tarvolen_reseau.so" "$d/"
  ln -s "$construction/res" "$d/res"
  ln -s "$construction/hlp" "$d/hlp"
  printf '%s\r\n' '[Interface]' 'ShowLogo=0' 'ConfirmExit=0' '[Jeu]' 'ReplayStyle=0' \
    '[Reseau]' "$@" > "$d/kel_tarvolen.ini"
  lance "$nom" "$x"
}

# lance NAME X: starts that copy's program (again) in its folder, its log in jeu.log; its pid
# in pid_NAME, its window in fenetre_NAME, its menu bar's height in menu_NAME.
lance() {
  local d="$racine/$1"
  id=""
  HOME="$d/home" QT_QPA_PLATFORM=xcb "$d/kel_tarvolen" > "$d/jeu.log" 2>&1 &
  eval "pid_$1=$!"
  attend fenetre_pid "$(eval echo "\$pid_$1")" || echec "la fenêtre de la copie $1 n'apparaît pas"
  xdotool windowmove "$id" "$2" 0
  fenetre=$id
  geometrie=""
  attend fenetre_prete || echec "la fenêtre de la copie $1 ne se dessine pas à sa place"
  eval "fenetre_$1=$id; menu_$1=$((HEIGHT - 457))"
}

# fenetre_pid PID: the main window of that copy, in `id`.
fenetre_pid() {
  id=$(xdotool search --all --onlyvisible --pid "$1" --name '^Kel Tarvolen$' 2> /dev/null | head -1) || true
  [ -n "$id" ]
}

# sur NAME: the helpers (clic, glisse, couleur, dore...) act on that copy's window.
sur() {
  fenetre=$(eval echo "\$fenetre_$1")
  menu=$(eval echo "\$menu_$1")
  position
}

# journal NAME TEXT: that copy's log holds the text.
journal() { grep -qF -- "$2" "$racine/$1/jeu.log"; }
attend_journal() { attend journal "$1" "$2" || echec "la copie $1 n'écrit pas « $2 »"; }

# Each places its pieces with its own buttons, at the same time; red has the turn.
places_les_deux() {
  local cote
  for cote in a b; do
    sur "$cote"
    attend_client 521 || echec "la mise en place de la copie $cote ne s'ouvre pas"
    clic 78 487
    clic 234 487
    clic 390 487
  done
  for cote in a b; do
    sur "$cote"
    attend_client 496 || echec "la partie de la copie $cote ne commence pas"
  done
  attend_journal a "À vous de jouer."
  attend_journal b "À l'autre joueur de jouer."
}

# coup NAME C1 R1 C2 R2 AUTRE: NAME drags its piece (cells as its screen shows them); true
# when the move is framed on its screen and on the other's (AUTRE, where the board is turned).
encadre_sur() { sur "$1"; dore "$2" "$3" && dore "$4" "$5"; }
coup() {
  sur "$1"
  glisse "$2" "$3" "$4" "$5" || return 1
  attend issue_coup "$1" "$2" "$3" "$4" "$5" || return 1
  sur "$1"
  if ferme_message; then return 1; fi
  attend encadre_sur "$6" $((9 - $2)) $((9 - $3)) $((9 - $4)) $((9 - $5)) \
    || echec "le coup de la copie $1 n'est pas encadré sur l'autre écran"
}
issue_coup() {
  message_present && return 0
  encadre_sur "$1" "$2" "$3" "$4" "$5" && return 0
  [ -n "$(combats)" ]
}
combats() { xdotool search --onlyvisible --name '^Résultat du combat$' 2>/dev/null || true; }

# The first piece of a side's front row that can move steps forward.
avance_premiere() { # avance_premiere NAME AUTRE EXCLUDED_COLUMNS...: its column in `colonne`
  local cote=$1 autre=$2
  shift 2
  for colonne in 0 1 4 5 8 9; do
    [[ " $* " != *" $colonne "* ]] || continue
    if coup "$cote" "$colonne" 6 "$colonne" 5 "$autre"; then return 0; fi
    echo "note : la pièce ($colonne, 6) de la copie $cote ne bouge pas"
  done
  echec "la copie $cote n'a aucune pièce à avancer"
}

# Red's spearhead goes up its column; blue steps forward elsewhere; the spearhead meets
# blue's front row on its third move: a fight, whose window opens on both screens (or the
# game is over at once: the winner's window). The columns whose front piece moved (as each
# side sees them) stay in pointe, bleue and bleue2.
jusqu_au_combat() {
  avance_premiere a b -
  pointe=$colonne
  echo "ok : rouge avance en colonne $pointe, encadré sur les deux écrans"
  avance_premiere b a $((9 - pointe))
  bleue=$colonne
  echo "ok : bleu avance en colonne $bleue (sa vue), encadré sur les deux écrans"
  coup a "$pointe" 5 "$pointe" 4 b || echec "la pointe rouge n'avance pas"
  echo "ok : rouge avance encore"
  avance_premiere b a "$((9 - pointe))" "$bleue"
  bleue2=$colonne
  echo "ok : bleu avance en colonne $colonne (sa vue)"
  sur a
  glisse "$pointe" 4 "$pointe" 3 || echec "l'attaque rouge ne part pas"
  attend deux_combats || echec "les fenêtres du combat ne s'ouvrent pas sur les deux écrans"
}
deux_combats() { [ "$(combats | wc -l)" -ge 2 ] || [ -n "$(fenetre_titree "Partie terminée")" ]; }

# Both combat windows closed with their button.
ferme_combats() {
  local id
  for id in $(combats); do clic_fenetre "$id" 224 240; done
  plus_de_combat() { [ -z "$(combats)" ]; }
  attend plus_de_combat || echec "les fenêtres du combat ne se ferment pas"
}
