# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (and so by cpack), once the prefix is known: the desktop launcher,
# which names the program by its installed path (the prefix's games/ folder need not be on
# the PATH). KT_MODELE_LANCEUR is the launcher's template, KT_IDENTIFIANT its desktop id and
# KT_DOSSIER_PROGRAMME the program's folder under the prefix.
set(lanceur "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${KT_IDENTIFIANT}.desktop")
message(STATUS "Installing: ${lanceur}")
set(KT_PROGRAMME "${CMAKE_INSTALL_PREFIX}/${KT_DOSSIER_PROGRAMME}/kel_tarvolen")
configure_file("${KT_MODELE_LANCEUR}" "${lanceur}" @ONLY)
file(CHMOD "${lanceur}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${lanceur}")
