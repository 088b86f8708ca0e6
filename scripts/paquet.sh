#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a build folder (by default build-tests/, which the test
# command has just built) and checks it: its name and version, the paths it holds, its
# computed dependencies, the launcher (desktop-file-validate), the AppStream entry
# (appstreamcli validate --no-net), the licence (GPL-3.0-or-later in the copyright file and
# the AppStream entry), the manual pages, and lintian, each with neither error nor warning.
# Prints the package's size and its installed size. The package stays in the build folder:
# kel-tarvolen_<version>_amd64.deb.
# Usage: paquet.sh [BUILD_DIR]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-tests}"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

[ -f "$construction/CMakeCache.txt" ] \
  || cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$construction" -j"$(nproc)" --target kel_tarvolen > "$temp/construction.log" \
  || { cat "$temp/construction.log"; echec "construction"; }
construction="$(cd "$construction" && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")"
paquet="$construction/kel-tarvolen_${version}_amd64.deb"
rm -f "$construction"/kel-tarvolen_*.deb
(cd "$construction" && cpack -G DEB > "$temp/cpack.log" 2>&1) || { cat "$temp/cpack.log"; echec "cpack"; }
[ -f "$paquet" ] || { ls "$construction"/*.deb; echec "$paquet absent"; }

# The fields: the version of CMakeLists.txt, the libraries computed by dpkg-shlibdeps, the
# font and helpers written by hand.
champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = kel-tarvolen ] || echec "nom du paquet"
[ "$(champ Version)" = "$version" ] || echec "version $(champ Version) au lieu de $version"
[ "$(champ Section)" = games ] || echec "section"
for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-dejavu-core; do
  champ Depends | grep "\b$d\b" > /dev/null || echec "dépendance $d absente : $(champ Depends)"
done
champ Recommends | grep '\bxdg-utils\b' > /dev/null || echec "xdg-utils non recommandé"

# The paths: Debian's layout for games, and nothing outside /usr.
dpkg-deb --contents "$paquet" | awk '{print $6}' | sed 's|^\./|/|' > "$temp/chemins"
id=org.keltarvolen.KelTarvolen
for chemin in /usr/games/kel_tarvolen \
    /usr/share/games/kel-tarvolen/res/map.bmp /usr/share/games/kel-tarvolen/res/map@2x.bmp \
    /usr/share/games/kel-tarvolen/res/pion_rouge_1.cur /usr/share/games/kel-tarvolen/res/aboutlogo.bmp \
    /usr/share/games/kel-tarvolen/res/splashscreen.bmp /usr/share/games/kel-tarvolen/res/en/change_bleu.bmp \
    /usr/share/games/kel-tarvolen/hlp/index.html \
    /usr/share/games/kel-tarvolen/hlp/index_moreinfo.html /usr/share/games/kel-tarvolen/hlp/aide.css \
    /usr/share/games/kel-tarvolen/hlp/en/index.html /usr/share/games/kel-tarvolen/hlp/en/index_options.html \
    /usr/share/games/kel-tarvolen/hlp/en/index_moreinfo.html \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/16x16/apps/$id.png /usr/share/icons/hicolor/256x256/apps/$id.png \
    /usr/share/man/man6/kel_tarvolen.6.gz /usr/share/man/fr/man6/kel_tarvolen.6.gz \
    /usr/share/doc/kel-tarvolen/copyright /usr/share/doc/kel-tarvolen/changelog.gz; do
  grep -qxF "$chemin" "$temp/chemins" || echec "$chemin absent du paquet"
done
grep -v '^/usr/' "$temp/chemins" && echec "chemins hors de /usr"
grep -q '^/usr/local/' "$temp/chemins" && echec "chemins sous /usr/local"

# The files themselves, from the package's own tree.
dpkg-deb -x "$paquet" "$temp/arbre"
a="$temp/arbre"
[ "$("$a/usr/games/kel_tarvolen" --version)" = "kel_tarvolen $version" ] || echec "--version"
# desktop-file-validate ends well on a mere warning: any line it prints is a failure here.
desktop-file-validate "$a/usr/share/applications/$id.desktop" > "$temp/lanceur.log" 2>&1 \
  || { cat "$temp/lanceur.log"; echec "desktop-file-validate"; }
[ ! -s "$temp/lanceur.log" ] || { cat "$temp/lanceur.log"; echec "desktop-file-validate : avertissements"; }
grep -qxF 'Exec="/usr/games/kel_tarvolen" --contre-ordinateur' "$a/usr/share/applications/$id.desktop" \
  || echec "action « contre l'ordinateur » absente du lanceur"
# appstreamcli fails on an error or a warning; its notes (I:, P:) are printed.
appstreamcli validate --no-net "$a/usr/share/metainfo/$id.metainfo.xml" > "$temp/appstream.log" \
  || { cat "$temp/appstream.log"; echec "appstreamcli validate"; }
grep -E '^[EW]: ' "$temp/appstream.log" && echec "appstreamcli validate : erreurs ou avertissements"
cat "$temp/appstream.log"
grep -qxF '  <project_license>GPL-3.0-or-later</project_license>' "$a/usr/share/metainfo/$id.metainfo.xml" \
  || echec "licence absente de la fiche AppStream"
grep -qxF 'License: GPL-3.0+' "$a/usr/share/doc/kel-tarvolen/copyright" || echec "licence absente du fichier copyright"
grep -rlF 'example.org/kel-tarvolen' "$a/usr/share/metainfo" && echec "adresse fictive dans la fiche AppStream"
[ -z "$(champ Homepage)" ] || echec "page d'accueil fictive : $(champ Homepage)"
sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$a/usr/share/metainfo/$id.metainfo.xml" | sed -n 1p \
  | grep -xF "$version" > /dev/null || echec "la dernière version de la fiche AppStream n'est pas $version"
zcat "$a/usr/share/doc/kel-tarvolen/changelog.gz" | sed -n 1p | grep -F "kel-tarvolen ($version)" > /dev/null \
  || echec "la dernière version du changelog n'est pas $version"
for page in man/man6 man/fr/man6; do
  f="$a/usr/share/$page/kel_tarvolen.6.gz"
  zcat "$f" | grep -F "Kel Tarvolen $version" > /dev/null || echec "$page : version"
  avis="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 > /dev/null)"
  [ -z "$avis" ] || { echo "$avis"; echec "$page : avertissements de man"; }
done

# lintian: no error and no warning; the remaining notes are printed.
lintian --fail-on error,warning --pedantic -I "$paquet" 2> /dev/null | tee "$temp/lintian.log" \
  || echec "lintian"

taille=$(stat -c %s "$paquet")
installee=$(champ Installed-Size)
printf 'Paquet %s : %d Kio, %d Kio une fois installé\n' "$(basename "$paquet")" \
  $(( (taille + 1023) / 1024 )) "$installee"
echo "paquet vérifié"
