# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the real-mouse scripts that play a composed game without dragging
# (tests/clic_reel.sh, tests/clavier_reel.sh): what the screen shows of a cell, and when a move
# was taken. Source it after souris_commun.sh.

# attend_coups N: waits up to 60 s for the history to hold N moves.
coups_ecrits() {
  etat
  [ "$coups" -ge "$1" ]
}
attend_coups() { attend coups_ecrits "$1"; }

# gauche C / haut R: a cell's top left corner in the client area (the reserve, columns 10 to
# 13, stands 8 pixels further right than the board's grid).
gauche() { echo $(($1 * 43 + ($1 < 10 ? 8 : 16))); }
haut() { echo $(($1 * 43 + 39)); }

# piece COLOUR C R: whether a cell shows a piece of that colour at its left edge ("rouge",
# "bleu").
piece() {
  local r g b
  read -r r g b <<< "$(couleur $(($(gauche "$2") + 6)) $(($(haut "$3") + 23)))"
  case "$1" in
    rouge) [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ] ;;
    bleu) [ "$b" -gt $((r + 60)) ] && [ "$b" -gt $((g + 30)) ] ;;
  esac
}

# choisie C R: whether the chosen piece's sky-blue frame shows around a cell (its left side).
choisie() {
  local r g b
  read -r r g b <<< "$(couleur $(($(gauche "$1") + 3)) $(($(haut "$2") + 21)))"
  [ "$r" -le 140 ] && [ "$g" -ge 160 ] && [ "$b" -ge 210 ]
}
lachee() { ! choisie "$1" "$2"; }

# destination C R: whether a free cell shows the light dot of a legal destination.
destination() {
  local r g b
  read -r r g b <<< "$(couleur $(($(gauche "$1") + 21)) $(($(haut "$2") + 21)))"
  [ "$r" -ge 200 ] && [ "$g" -ge 200 ] && [ "$b" -ge 200 ]
}

# attaquable C R: whether an enemy piece shows the red frame of a legal attack (its left side).
attaquable() {
  local r g b
  read -r r g b <<< "$(couleur $(($(gauche "$1") + 3)) $(($(haut "$2") + 21)))"
  [ "$r" -ge 200 ] && [ "$g" -le 110 ] && [ "$b" -le 90 ]
}

# cadre C R: whether the keyboard's dashed white frame shows on a cell's left edge.
cadre() {
  import -window root -crop 1x41+$((X + $(gauche "$1") + 1))+$((Y + menu + $(haut "$2") + 1)) \
    -depth 8 txt:- | grep -qE '\((2(4[0-9]|5[0-5]),){2}2(4[0-9]|5[0-5])\)'
}
