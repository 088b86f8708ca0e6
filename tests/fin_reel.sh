#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a two-person game under Xvfb, with the real mouse and keyboard: a saved game near
# its end opened through the file dialog, a move on each side with the hand-over screens
# lifted and the other side's last move framed, red's Maréchal taking blue's flag, the
# statistics opened from the winner window, the whole board revealed, and the help read with
# F1 in the game's own help window, the desktop here knowing no program for web pages.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
verifie_outils "la fin de partie à la souris réelle n'est pas jouée"
trap arrete EXIT
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
construction="$(cd "$1" && pwd)"
# A desktop without any program for HTML pages: empty data and configuration folders.
vide="$(mktemp -d)"
export XDG_DATA_HOME="$vide" XDG_DATA_DIRS="$vide" XDG_CONFIG_HOME="$vide" XDG_CONFIG_DIRS="$vide"
lance "$construction" || echec "le jeu ne démarre pas"
sauvegarde="$dossier/fin.ktg"
"$construction/kt_coup_souris" --fin-proche "$sauvegarde" || echec "la sauvegarde n'est pas écrite"

# cellule C R: a digest of what the screen shows of a board cell.
cellule() {
  import -window root -crop "41x41+$((X + $1 * 43 + 9))+$((Y + menu + $2 * 43 + 40))" rgb:- | md5sum
}
# attend_ecran: waits (up to 60 s) for a hand-over screen over the board; leve: lifts it with a
# click.
attend_ecran() { attend ecran_leve || echec "$1"; }
leve() {
  clic 200 200
  attend plateau_visible || echec "l'écran de passage ne se lève pas"
}
# encadre C1 R1 C2 R2: both cells show the gold frame of the last move.
encadre() { dore "$1" "$2" && dore "$3" "$4"; }
# marechal: red's Maréchal shows in (8, 5).
marechal() {
  read -r r g b <<< "$(couleur $((8 * 43 + 14)) $((5 * 43 + 62)))"
  [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ]
}
# bleues_montrees: the cells of blue's Général and Capitaine no longer show what they did.
bleues_montrees() {
  [ "$(cellule 0 0)" != "$avant_general" ] && [ "$(cellule 6 1)" != "$avant_capitaine" ]
}

# 1. The saved game opened: red's hand-over screen, then red to move.
touches ctrl+o
choisit_fichier "Ouvrir une partie ..." "$sauvegarde"
[ -z "$(fenetre_titree Erreur)" ] || echec "la partie n'a pas pu être ouverte"
attend_ecran "l'écran de passage rouge ne couvre pas le plateau"
leve
attend marechal || echec "le Maréchal rouge n'est pas en (8, 5) ($r $g $b)"
echo "ok : partie ouverte, rouge lève son écran"

# 2. Red steps forward; blue sees the move framed after the half turn.
glisse 8 5 8 4 || echec "le Maréchal rouge ne se glisse pas"
attend_ecran "après le coup de rouge, l'écran bleu ne vient pas"
leve
attend encadre 1 4 1 5 || echec "bleu ne voit pas le coup rouge encadré en (1, 4) et (1, 5)"
echo "ok : bleu voit le dernier coup rouge encadré"
capture fin_marques_bleu

# 3. Blue's scout steps forward (its (9, 0) is (0, 9) for blue); red sees it framed.
glisse 0 9 0 8 || echec "l'éclaireur bleu ne se glisse pas"
attend_ecran "après le coup de bleu, l'écran rouge ne vient pas"
leve
attend encadre 9 0 9 1 || echec "rouge ne voit pas le coup bleu encadré en (9, 0) et (9, 1)"
echo "ok : rouge voit le dernier coup bleu encadré"

# 4. The Maréchal takes the flag: the winner window, the statistics opened from it.
avant_general=$(cellule 0 0)
avant_capitaine=$(cellule 6 1)
avant_rouge=$(cellule 7 8)
glisse 8 4 8 3 || echec "le Maréchal rouge ne se glisse pas vers le drapeau"
attend_fenetre "Partie terminée" || echec "la fenêtre « Partie terminée » n'apparaît pas"
vainqueur="$dialogue"
echo "ok : le drapeau bleu est pris, « Partie terminée » est ouverte"
clic_fenetre "$vainqueur" 83 280
attend_fenetre "Statistiques de la partie en cours" \
  || echec "les statistiques ne s'ouvrent pas depuis la fenêtre du vainqueur"
stats="$dialogue"
capture fin_statistiques
clic_fenetre "$stats" 414 272
attend_disparition "Statistiques de la partie en cours" || echec "les statistiques ne se ferment pas"
echo "ok : statistiques ouvertes et fermées depuis la fenêtre du vainqueur"
clic_fenetre "$vainqueur" 397 280
attend_disparition "Partie terminée" || echec "la fenêtre du vainqueur ne se ferme pas"
echo "ok : fenêtre du vainqueur fermée"

# 5. Jeu ▸ Révéler toutes les pièces: blue's pieces face up, red's unchanged.
[ "$(cellule 0 0)" = "$avant_general" ] || echec "une pièce bleue s'est montrée avant la commande"
choisit_menu j v
# Both blue cells are waited for (up to 60 s); a red one must then not have changed.
attend bleues_montrees || true
[ "$(cellule 0 0)" != "$avant_general" ] || echec "le Général bleu reste caché"
[ "$(cellule 6 1)" != "$avant_capitaine" ] || echec "le Capitaine bleu reste caché"
[ "$(cellule 7 8)" = "$avant_rouge" ] || echec "une pièce rouge a changé"
capture fin_revele
echo "ok : « Révéler toutes les pièces » montre les pièces bleues"

# 6. F1 without a browser: the help in the game's own window, closed by its button.
touches F1
attend_fenetre "Kel Tarvolen — Aide" || echec "F1 n'ouvre pas l'aide dans le jeu"
aide="$dialogue"
[ -z "$(fenetre_titree Erreur)" ] || echec "F1 affiche une erreur"
capture fin_aide
eval "$(xdotool getwindowgeometry --shell "$aide" | sed 's/^/A_/')"
[ "$A_WIDTH" -ge 400 ] && [ "$A_HEIGHT" -ge 300 ] || echec "la fenêtre d'aide est trop petite"
echo "ok : F1 ouvre l'aide dans la fenêtre du jeu (${A_WIDTH}x${A_HEIGHT})"
xdotool windowfocus --sync "$aide" key Escape
attend_disparition "Kel Tarvolen — Aide" || echec "la fenêtre d'aide ne se ferme pas"
aucun_message || echec "une boîte de message est restée ouverte"
kill -0 "$pid_jeu" || echec "le jeu s'est arrêté"
rm -rf "$vide"
