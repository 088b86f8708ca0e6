#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's three whole-file writes on a real full file system: a tmpfs of a few pages,
# mounted in a private mount namespace (as an unprivileged user through a user namespace, or
# as root directly), filled to the brim by the test itself. Where neither can be had, the
# test is counted as skipped, except in continuous integration, where it fails.
set -uo pipefail
construction="$1"
point="$(mktemp -d /tmp/kt_disque_plein.XXXXXX)"
trap 'rmdir "$point" 2>/dev/null' EXIT
lance='mount -t tmpfs -o size=64k kt_plein "$0" && KT_DISQUE_PLEIN="$0" QT_QPA_PLATFORM=offscreen "$1" --gtest_filter=DisquePlein.*:*.DisquePlein*'
for espace in "--user --map-root-user --mount" "--mount"; do
  # shellcheck disable=SC2086
  if unshare $espace true 2>/dev/null; then
    # shellcheck disable=SC2086
    exec unshare $espace bash -c "$lance" "$point" "$construction/kt_tests"
  fi
done
echo "Aucun espace de montage privé possible ici : test sauté."
[ "${CI:-}" = "true" ] && exit 1
exit 77
