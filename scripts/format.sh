#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every C++ file with clang-format; with --verifier, only checks and fails on the
# first file that differs.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
command -v clang-format > /dev/null || bash "$racine/scripts/dependances.sh"
cd "$racine"
mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--verifier" ]; then
  clang-format --dry-run --Werror "${fichiers[@]}"
  echo "Mise en forme : ${#fichiers[@]} fichiers conformes"
else
  clang-format -i "${fichiers[@]}"
fi
