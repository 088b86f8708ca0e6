#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the interface is marked for translation and has its English.
# - Qt's lupdate reads the sources again into a copy of traductions/kel_tarvolen_en.ts: a
#   marked text that the file lacks comes in "unfinished", a text the sources no longer hold
#   stays as "vanished" or "obsolete"; either fails (run scripts/traductions.sh to update
#   the file, then translate what is new).
# - tests/textes_non_marques.py finds French texts (an accented letter, « or ») that no
#   translation marker holds (its rule and its exceptions are at its top).
# Usage: traductions.sh <source folder> <lupdate>
set -u
source=$1 lupdate=$2
echec=0
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
cp "$source/traductions/kel_tarvolen_en.ts" "$temp/copie.ts"
(cd "$source" && "$lupdate" -silent -locations none -source-language fr -target-language en_GB \
  main.cpp core game files platform ui net -ts "$temp/copie.ts") || { echo "ÉCHEC : lupdate"; exit 1; }
if grep -n -B3 'type="unfinished"' "$temp/copie.ts" | grep '<source>'; then
  echo "ÉCHEC : des textes marqués n'ont pas d'anglais dans traductions/kel_tarvolen_en.ts" >&2
  echec=1
fi
if grep -n -B3 -E 'type="(vanished|obsolete)"' "$temp/copie.ts" | grep '<source>'; then
  echo "ÉCHEC : traductions/kel_tarvolen_en.ts garde des textes que le code n'a plus" >&2
  echec=1
fi
python3 "$source/tests/textes_non_marques.py" "$source" || echec=1
[[ $echec == 0 ]] && echo "Tous les textes sont marqués et traduits."
exit $echec
