#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line on a terminal without any display: a refused option prints its
# name and the usage on the error output and ends with status 2; --help and --version answer
# on the standard output with status 0. Qt is forced onto X11 with no X server: had the
# program built its application object, it would have stopped on the missing display instead.
# Usage: ligne_commande.sh BUILD_DIR
set -euo pipefail
programme="$(cd "$1" && pwd)/kel_tarvolen"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
[ -x "$programme" ] || echec "$programme absent"
# The texts follow the desktop's language: French here, whatever the machine's; English below.
export LC_ALL=C.UTF-8

# Each case: the arguments, the expected status, the output that must hold the expected text
# (sortie or erreur), and that text.
cas=(
  "--bogus|2|erreur|option inconnue « --bogus »"
  "-x|2|erreur|option inconnue « -x »"
  "--help --bogus|2|erreur|option inconnue « --bogus »"
  "--contre-ordinateur -platform offscreen --bogus|2|erreur|option inconnue « --bogus »"
  "--help|0|sortie|Utilisation : kel_tarvolen"
  "-h|0|sortie|Utilisation : kel_tarvolen"
  "--version|0|sortie|kel_tarvolen "
)
for c in "${cas[@]}"; do
  IFS='|' read -r arguments statut flux texte <<< "$c"
  attendu_vide=erreur
  [ "$flux" = erreur ] && attendu_vide=sortie
  set +e
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 30 "$programme" $arguments \
    > "$temp/sortie" 2> "$temp/erreur" < /dev/null
  r=$?
  set -e
  [ "$r" = "$statut" ] || { cat "$temp/sortie" "$temp/erreur"; echec "« $arguments » : statut $r au lieu de $statut"; }
  grep -qF -- "$texte" "$temp/$flux" || { cat "$temp/$flux"; echec "« $arguments » : « $texte » absent de la sortie $flux"; }
  [ "$flux" = sortie ] || grep -qF 'Utilisation : kel_tarvolen' "$temp/erreur" \
    || echec "« $arguments » : l'utilisation manque sur la sortie d'erreur"
  [ ! -s "$temp/$attendu_vide" ] || { cat "$temp/$attendu_vide"; echec "« $arguments » : la sortie $attendu_vide n'est pas vide"; }
done
echo "ligne de commande : ${#cas[@]} cas vérifiés"

# On an English desktop the terminal answers in English, still before any display.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=xcb timeout 30 "$programme" \
  --help > "$temp/sortie" 2> "$temp/erreur" < /dev/null
r=$?
set -e
[ "$r" = 0 ] && grep -qF 'Usage: kel_tarvolen' "$temp/sortie" \
  || { cat "$temp/sortie" "$temp/erreur"; echec "--help n'est pas en anglais sur un bureau anglais"; }
set +e
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=xcb timeout 30 "$programme" \
  --bogus > "$temp/sortie" 2> "$temp/erreur" < /dev/null
r=$?
set -e
[ "$r" = 2 ] && grep -qF 'kel_tarvolen: unknown option “--bogus”' "$temp/erreur" \
  && grep -qF 'Usage: kel_tarvolen' "$temp/erreur" \
  || { cat "$temp/erreur"; echec "une option inconnue n'est pas dite en anglais sur un bureau anglais"; }
