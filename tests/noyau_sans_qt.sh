#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core stays free of Qt: no file under core/ includes a Qt header, the core library
# names no Qt library among what it links, its object code calls no Qt symbol, and the core's
# test program loads no Qt library.
# Usage: noyau_sans_qt.sh <core folder> <core library> <core test program> <link libraries>
set -u
dossier=$1 bibliotheque=$2 programme=$3 liens=$4
echec=0

# A Qt header is a <Q...> or <Qt...> include, or one of Qt's lower-case module headers.
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*>|Q[A-Z][A-Za-z]*"|q[a-z]+\.h[>"])' \
    -r "$dossier" --include='*.h' --include='*.cpp'; then
  echo "ÉCHEC : un fichier de core/ inclut un en-tête Qt" >&2
  echec=1
fi

if [[ "$liens" == *Qt* ]]; then
  echo "ÉCHEC : la bibliothèque du noyau est liée à Qt : $liens" >&2
  echec=1
fi

# Symbols the core's objects need from elsewhere: none may be Qt's.
if nm -C --undefined-only "$bibliotheque" | grep -m 5 -E '\bQ[A-Z][A-Za-z]*::|\bqt_|\bQt::'; then
  echo "ÉCHEC : le code objet du noyau appelle Qt" >&2
  echec=1
fi

if ldd "$programme" | grep -i 'libQt'; then
  echo "ÉCHEC : le programme de test du noyau charge Qt" >&2
  echec=1
fi

[[ $echec == 0 ]] && echo "Le noyau n'inclut ni ne lie Qt."
exit $echec
