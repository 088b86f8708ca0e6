#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real game under Xvfb, driven by a real mouse and keyboard through xdotool, across the
# game's files: saved through Qt's own file dialog, its history closed by a new game, the
# saved game opened again, the history replayed to its end, then back one move, to the start
# by its number and one step on with the mouse, and a damaged file refused with a message
# while the game goes on.
set -euo pipefail
source "$(dirname "$0")/souris_commun.sh"
verifie_outils "la partie à la souris réelle n'est pas jouée"
trap arrete EXIT
# Any step that fails without its own message still ends in a failure that says where.
trap 'echo "ÉCHEC : « $BASH_COMMAND » (ligne $LINENO)"' ERR
lance_avec_historique "$1"
sauvegarde="$dossier/p.ktg"

sans_erreur() { # no "Erreur" box is up
  [ -z "$(fenetre_titree Erreur)" ] || echec "$1 : une boîte « Erreur » est ouverte"
}

# 1. Two moves, then the game saved through the save dialog.
partie_commencee || echec "la partie ne commence pas"
premier_coup || echec "aucun pion rouge n'a pu avancer"
clic 200 200
attend plateau_visible || echec "bleu ne lève pas son écran"
premier_coup || echec "aucun pion bleu n'a pu avancer"
echo "ok : deux coups joués, l'écran rouge couvre le plateau"
touches ctrl+s
choisit_fichier "Sauvegarder la partie en cours ..." "$sauvegarde"
attend_fichier "$sauvegarde" 785 || echec "la sauvegarde n'est pas écrite"
sans_erreur "après la sauvegarde"
echo "ok : partie sauvegardée ($(stat -c %s "$sauvegarde") octets)"

# 2. The history replayed: loading it ends the game being played, which closes its history
# with its trailer, then reads it back.
# The menu by the keyboard: Alt+H opens "Historique", C picks "Charger ...".
choisit_menu h c
choisit_fichier "Charger un historique pour le replay ..." "$historique"
sans_erreur "au chargement de l'historique"
taille=$(stat -c %s "$historique")
[ "$taille" -ge $((31 + 400 + 40 + 11)) ] || echec "l'historique est trop court ($taille octets)"
fin=$(tail -c 11 "$historique" | od -An -tx1 | tr -s ' \n' ' ')
[ "$fin" = " ab 20 45 4f 46 20 2e 4b 54 48 00 " ] || echec "l'historique ne finit pas par « EOF .KTH » ($fin)"
echo "ok : l'historique est fermé ($taille octets, « EOF .KTH » à la fin)"

# What the screen shows of the status bar (the last 20 rows of the window) and of the board.
empreinte() {
  position
  import -window root -crop "${WIDTH}x20+$X+$((Y + HEIGHT - 20))" rgb:- | md5sum
}
plateau() {
  position
  import -window root -crop "430x430+$((X + 7))+$((Y + menu + 38))" rgb:- | md5sum
}
# attend_changement FUNCTION BEFORE: waits up to 60 s for what FUNCTION shows to change.
change() { [ "$($1)" != "$2" ]; }
attend_changement() { attend change "$1" "$2"; }
etat=$(empreinte)
vue=$(plateau)
touches F5
attend_changement empreinte "$etat" || echec "F5 : la barre d'état ne montre pas le déplacement"
attend_changement plateau "$vue" || echec "F5 : le plateau ne montre pas le déplacement"
vue1=$(plateau)
sans_erreur "après F5"
echo "ok : F5 rejoue le premier déplacement (barre d'état et plateau changent)"
capture replay
touches F3
attend_fenetre Message || echec "le replay automatique ne finit pas par « Partie terminée »"
capture fin_replay
ferme_boite Message
sans_erreur "après le replay"
echo "ok : F3 rejoue la suite jusqu'à « Partie terminée »"

# attend_vue BOARD: waits up to 60 s for the board to show exactly that picture again.
vue_egale() { [ "$(plateau)" = "$1" ]; }
attend_vue() { attend vue_egale "$1"; }
# Back one move by the keyboard: the board of the first move again.
touches shift+F5
attend_vue "$vue1" || echec "Maj+F5 : le plateau ne revient pas au premier déplacement"
sans_erreur "après Maj+F5"
echo "ok : Maj+F5 revient au premier déplacement"
# Straight to the start by its number (Ctrl+G), then one step on with the tool bar's button.
touches ctrl+g
# The number goes into the question's field as a file name goes into a file dialog's.
choisit_fichier "Aller au coup" 0
attend_vue "$vue" || echec "Ctrl+G 0 : le plateau ne revient pas au début"
clic 353 15
attend_vue "$vue1" || echec "« Mouvement suivant » à la souris : pas le premier déplacement"
sans_erreur "après le saut et le pas à la souris"
capture replay_retour
echo "ok : Ctrl+G mène au début, le bouton « Mouvement suivant » au premier déplacement"

# 3. The saved game opened again: the play layout comes back, red's hand-over screen covers
# the board (the saved game was red's turn).
touches ctrl+o
choisit_fichier "Ouvrir une partie ..." "$sauvegarde"
attend_client 496 || echec "la partie ouverte ne reprend pas la disposition de jeu"
attend ecran_leve || echec "aucun écran de passage ne couvre le plateau de la partie ouverte"
ecran_rouge() {
  read -r r g b <<< "$(couleur 201 275)"
  [ "$r" -gt "$b" ] && [ "$r" -gt "$g" ]
}
if ! attend ecran_rouge; then
  echec "l'écran de passage n'est pas celui de rouge ($r $g $b)"
fi
sans_erreur "à l'ouverture de la partie"
capture partie_ouverte
echo "ok : la partie sauvegardée s'ouvre, l'écran rouge couvre le plateau"

# 4. A damaged file: refused with a message, and the game goes on.
abime="$dossier/abime.ktg"
head -c 20 /dev/urandom > "$abime"
touches ctrl+o
choisit_fichier "Ouvrir une partie ..." "$abime"
attend_fenetre Erreur || echec "le fichier abîmé n'est pas refusé par une boîte « Erreur »"
capture erreur
ferme_boite Erreur
kill -0 "$pid_jeu" 2>/dev/null || echec "le jeu s'est arrêté après le fichier abîmé"
[ -n "$(fenetre_titree 'Kel Tarvolen')" ] || echec "la fenêtre du jeu a disparu"
aucun_message || echec "une boîte de message est restée ouverte"
for titre in "Ouvrir une partie ..." "Sauvegarder la partie en cours ..." \
  "Charger un historique pour le replay ..." "Partie terminée" "Aller au coup"; do
  [ -z "$(fenetre_titree "$titre")" ] || echec "la fenêtre « $titre » est restée ouverte"
done
echo "ok : le fichier abîmé est refusé par « Erreur », le jeu continue sans autre fenêtre"
echo "1 passed, 0 failed"
