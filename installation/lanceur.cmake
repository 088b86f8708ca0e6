# Run by `cmake --install`, once the prefix is known: the program's link in bin/ and the
# desktop launcher, which names the program by its installed path (the prefix's bin/ need not
# be on the PATH). KT_MODELE_LANCEUR is the launcher's template.
set(racine "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(lien "${racine}/bin/kel_tarvolen")
message(STATUS "Installing: ${lien}")
file(MAKE_DIRECTORY "${racine}/bin")
file(REMOVE "${lien}")
# A relative link, so that the installed tree can move; the program finds res/ and hlp/
# beside its real file, links resolved.
file(CREATE_LINK ../lib/kel-tarvolen/kel_tarvolen "${lien}" SYMBOLIC)

set(lanceur "${racine}/share/applications/kel-tarvolen.desktop")
message(STATUS "Installing: ${lanceur}")
set(KT_PROGRAMME "${CMAKE_INSTALL_PREFIX}/bin/kel_tarvolen")
configure_file("${KT_MODELE_LANCEUR}" "${lanceur}" @ONLY)

list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${lien}" "${lanceur}")
