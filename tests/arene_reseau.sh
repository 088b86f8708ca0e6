#!/usr/bin/env bash
# The arena's games through loopback TCP print the same results as in one process: every
# game's line and the totals (decision times aside, which are measured, not played).
set -euo pipefail
arene="$1/kt_arene"
for joueurs in "glouton uniforme" "uniforme glouton"; do
  # shellcheck disable=SC2086
  "$arene" --parties 8 --graine 5 --fils 2 --detail $joueurs | grep -v '^décisions' > "$1/arene_local.txt"
  # shellcheck disable=SC2086
  "$arene" --parties 8 --graine 5 --fils 2 --detail --reseau $joueurs | grep -v '^décisions' > "$1/arene_reseau.txt"
  diff "$1/arene_local.txt" "$1/arene_reseau.txt"
done
echo "arène en réseau : mêmes parties"
