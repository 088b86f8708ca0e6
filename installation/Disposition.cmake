# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installation puts things, under its prefix: Debian's layout for games. The program
# finds its pictures and help pages from its own folder through the relative path between
# the two, so that an installed tree works under any prefix (/usr, /usr/local, ~/.local).
set(KT_IDENTIFIANT org.keltarvolen.KelTarvolen)
set(KT_NOM_PAQUET kel-tarvolen)
set(KT_DOSSIER_PROGRAMME games CACHE STRING "Folder of the installed program, under the prefix")
set(KT_DOSSIER_PARTAGE share/games/${KT_NOM_PAQUET} CACHE STRING
  "Folder of the installed pictures and help pages, under the prefix")
file(RELATIVE_PATH KT_PARTAGE_RELATIF /prefixe/${KT_DOSSIER_PROGRAMME} /prefixe/${KT_DOSSIER_PARTAGE})
# The network module, loaded when network play is first asked for: a private library of the
# program (Debian's games layout: /usr/lib/games/kel-tarvolen).
set(KT_DOSSIER_MODULES lib/games/${KT_NOM_PAQUET} CACHE STRING
  "Folder of the installed network module, under the prefix")
file(RELATIVE_PATH KT_MODULES_RELATIF /prefixe/${KT_DOSSIER_PROGRAMME} /prefixe/${KT_DOSSIER_MODULES})
set(KT_NOM_MODULE_RESEAU kel_tarvolen_reseau.so)
