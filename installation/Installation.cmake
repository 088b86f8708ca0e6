# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in Debian's layout for games, under the prefix P of `cmake --install` (or /usr
# in the Debian package that cpack makes):
#   P/games/kel_tarvolen                              the program
#   P/share/games/kel-tarvolen/res, hlp, hlp/en       its pictures and help pages (French,
#                                                     English)
#   P/share/applications/<id>.desktop                 the launcher
#   P/share/icons/hicolor/NxN/apps/<id>.png           the icon, 16 to 256 pixels
#   P/share/metainfo/<id>.metainfo.xml                the software centre's entry
#   P/share/man/man6, P/share/man/fr/man6             the manual page, English and French
#   P/share/doc/kel-tarvolen/copyright, changelog.gz  the rights and the history of versions
#   P/share/doc/kel-tarvolen/nats-server.conf         a message server's settings for play
#                                                     through the Internet
# where <id> is the desktop id KT_IDENTIFIANT (installation/Disposition.cmake).
set(KT_SOURCE_INSTALLATION ${PROJECT_SOURCE_DIR}/installation)
set(KT_PAQUET_DIR ${PROJECT_BINARY_DIR}/paquet)

# Manual pages (their version written in) and the changelog, compressed at build time.
set(KT_COMPRESSES)
foreach(paire "kel_tarvolen.6:man/kel_tarvolen.6" "kel_tarvolen.fr.6:man/fr/kel_tarvolen.6"
              "changelog:doc/changelog")
  string(REPLACE ":" ";" paire ${paire})
  list(GET paire 0 entree)
  list(GET paire 1 sortie)
  get_filename_component(dossier ${KT_PAQUET_DIR}/${sortie} DIRECTORY)
  add_custom_command(OUTPUT ${KT_PAQUET_DIR}/${sortie}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
    COMMAND ${CMAKE_COMMAND} -DENTREE=${KT_SOURCE_INSTALLATION}/${entree}
      -DSORTIE=${KT_PAQUET_DIR}/${sortie} -DVERSION=${PROJECT_VERSION}
      -P ${KT_SOURCE_INSTALLATION}/page.cmake
    COMMAND ${CMAKE_COMMAND} -DENTREE=${KT_PAQUET_DIR}/${sortie}
      -DSORTIE=${KT_PAQUET_DIR}/${sortie}.gz -P ${KT_SOURCE_INSTALLATION}/gzip.cmake
    DEPENDS ${KT_SOURCE_INSTALLATION}/${entree} ${KT_SOURCE_INSTALLATION}/page.cmake
      ${KT_SOURCE_INSTALLATION}/gzip.cmake)
  list(APPEND KT_COMPRESSES ${KT_PAQUET_DIR}/${sortie}.gz)
endforeach()
add_custom_target(kt_documents DEPENDS ${KT_COMPRESSES})
add_dependencies(kel_tarvolen kt_documents)

install(TARGETS kel_tarvolen DESTINATION ${KT_DOSSIER_PROGRAMME})
install(TARGETS kt_module_reseau LIBRARY DESTINATION ${KT_DOSSIER_MODULES})
set(KT_RES_ANGLAIS ${KT_RES_SORTIES})
list(FILTER KT_RES_ANGLAIS INCLUDE REGEX "/res/en/")
set(KT_RES_COMMUNES ${KT_RES_SORTIES})
list(FILTER KT_RES_COMMUNES EXCLUDE REGEX "/res/en/")
install(FILES ${KT_RES_COMMUNES} DESTINATION ${KT_DOSSIER_PARTAGE}/res)
install(FILES ${KT_RES_ANGLAIS} DESTINATION ${KT_DOSSIER_PARTAGE}/res/en)
install(FILES ${KT_PAGES_SORTIES} DESTINATION ${KT_DOSSIER_PARTAGE}/hlp)
install(FILES ${KT_PAGES_EN_SORTIES} DESTINATION ${KT_DOSSIER_PARTAGE}/hlp/en)
foreach(taille ${KT_ICONES_TAILLES})
  install(FILES ${KT_ICONES_DIR}/kel-tarvolen_${taille}.png
    DESTINATION share/icons/hicolor/${taille}x${taille}/apps RENAME ${KT_IDENTIFIANT}.png)
endforeach()
install(FILES ${KT_SOURCE_INSTALLATION}/${KT_IDENTIFIANT}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${KT_PAQUET_DIR}/man/kel_tarvolen.6.gz DESTINATION share/man/man6)
install(FILES ${KT_PAQUET_DIR}/man/fr/kel_tarvolen.6.gz DESTINATION share/man/fr/man6)
install(FILES ${KT_SOURCE_INSTALLATION}/copyright ${KT_PAQUET_DIR}/doc/changelog.gz
  ${KT_SOURCE_INSTALLATION}/nats-server.conf DESTINATION share/doc/${KT_NOM_PAQUET})
install(CODE "
  set(KT_MODELE_LANCEUR \"${KT_SOURCE_INSTALLATION}/${KT_IDENTIFIANT}.desktop.in\")
  set(KT_IDENTIFIANT \"${KT_IDENTIFIANT}\")
  set(KT_DOSSIER_PROGRAMME \"${KT_DOSSIER_PROGRAMME}\")")
install(SCRIPT ${KT_SOURCE_INSTALLATION}/lanceur.cmake)

# The Debian package: `cpack -G DEB` in the build folder makes kel-tarvolen_<version>_amd64.deb
# from the installation above, with the prefix /usr. Its dependencies on libraries are
# computed by dpkg-shlibdeps; only what no library tells is written here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KT_NOM_PAQUET})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Kel Tarvolen")
set(CPACK_PACKAGE_CONTACT "Équipe Kel Tarvolen <kel.tarvolen@example.org>")
# The launcher is written by an install script that needs the real prefix (/usr) to name the
# program: the staging folder comes through DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# cpack installs what was built, without building everything first (the tests, the tools):
# build the program, then package it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hidden-rank strategy game for two players on one screen")
# The long description; cpack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kel Tarvolen is a strategy board game in French and English for two
players who share one computer, one screen and one mouse, or for one player
against the computer. Each side sets its forty pieces of twelve kinds on its
own rows of a ten by ten board cut by two lakes, then moves one piece per
turn; a piece that attacks an enemy piece reveals both ranks and the weaker
one leaves the board. Taking the enemy flag wins the game.

Between two turns a hand-over screen hides the board, which turns round so
that each player sees only their own ranks. The game records every move for a
replay, saves games, keeps a table of high scores and has its full help in
both languages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws no text without a font; the help pages and contact links open through xdg-open
# (without it the game shows its help itself), and the message boxes answer "Oui" and "Non"
# with Qt's French texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# A message server of one's own, for play through the Internet.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "nats-server")
include(CPack)
