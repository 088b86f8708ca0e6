# SPDX-License-Identifier: GPL-3.0-or-later
# Copies a help page or a manual page, the program's version written in place of
# @PROJECT_VERSION@.
# Usage: cmake -DENTREE=page -DSORTIE=copy -DVERSION=x.y -P page.cmake
file(READ "${ENTREE}" texte)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" texte "${texte}")
file(WRITE "${SORTIE}" "${texte}")
