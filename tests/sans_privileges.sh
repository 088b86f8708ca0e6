#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The file checks that root would pass whatever the program does, since root reads and writes
# through any rights: a file its user may not write, a game folder its user may not write, a
# settings file its user may not read. Run by root (continuous integration), the test program
# is started as the ordinary user nobody in a folder of nobody's, beside a file of root's that
# nobody may read and not write; run by an ordinary user, as that user. Where no ordinary user
# can be had, the test is counted as skipped, except in continuous integration, where it fails.
set -uo pipefail
construction="$1"
base="$(mktemp -d /tmp/kt_sans_privileges.XXXXXX)"
trap 'rm -rf "$base"' EXIT
filtre='--gtest_filter=SansPrivileges.*:*.SansPrivileges*:EcritureEntiere.*'
filtre+=':FichiersDuJeu.AReadOnly*:TableDesScores.UnScoreRefuse*:FichierIni.FichierIllisible*'
if [ "$(id -u)" != 0 ]; then
  KT_SANS_PRIVILEGES="$base" QT_QPA_PLATFORM=offscreen "$construction/kt_tests" "$filtre"
  exit $?
fi
utilisateur=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# The build may stand in a folder that nobody may not enter (a clone under /root): the test
# program runs from a copy of its own, with the pictures and pages beside it.
chown 65534:65534 "$base"
programme="$base/programme"
mkdir -p "$programme"
cp "$construction/kt_tests" "$programme/"
for d in res hlp; do [ -d "$construction/$d" ] && cp -r "$construction/$d" "$programme/"; done
chmod -R a+rX "$programme"
construction="$programme"
if ! "${utilisateur[@]}" test -x "$construction/kt_tests" 2>/dev/null; then
  echo "Impossible de lancer kt_tests sous l'utilisateur nobody : test sauté."
  [ "${CI:-}" = "true" ] && exit 1
  exit 77
fi
chown 65534:65534 "$base"
printf 'à root\n' >"$base/autre.ktg"
chmod 0644 "$base/autre.ktg"
"${utilisateur[@]}" env -u XDG_RUNTIME_DIR -u XDG_DATA_HOME HOME="$base/maison" \
  KT_SANS_PRIVILEGES="$base" QT_QPA_PLATFORM=offscreen "$construction/kt_tests" "$filtre"
