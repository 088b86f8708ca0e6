#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark, on demand (not part of the tests): under Xvfb, the time from starting the
# game (no splash screen) to its main window mapped, and its peak memory, side by side with a
# bare Qt program that has the same widgets as the game's first window (bench/temoin.cpp), in
# alternating runs. Prints the medians of both programs and the game's ratios to the bare
# one. Goals: ratio of times ≤ 1.0, ratio of peak memories ≤ 1.05; the script ends with
# status 1 when the memory goal is missed.
# Usage: bash bench/demarrage.sh [runs per program, 11 by default]
# Builds in build-bench/ (Release). Needs: xvfb, and what the game needs to build.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
tours="${1:-11}"
construction="$racine/build-bench"

echo "Construction (Release) dans $construction ..."
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF -DKT_BENCH=ON \
  > /dev/null
cmake --build "$construction" -j2 --target kel_tarvolen kt_temoin kt_chrono > /dev/null

dossier="$(mktemp -d)"
pid_xvfb=""
nettoie() {
  [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null && wait "$pid_xvfb" 2>/dev/null
  rm -rf "$dossier"
}
trap nettoie EXIT

# The game in a folder of its own, as a player has it, with the splash screen off.
cp "$construction/kel_tarvolen" "$construction/kel_tarvolen_reseau.so" "$dossier/"
ln -s "$construction/res" "$dossier/res"
ln -s "$construction/hlp" "$dossier/hlp"
printf '[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n' > "$dossier/kel_tarvolen.ini"

Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24 > "$dossier/affichage" 2>/dev/null &
pid_xvfb=$!
for _ in $(seq 100); do [ -s "$dossier/affichage" ] && break; sleep 0.1; done
[ -s "$dossier/affichage" ] || { echo "Xvfb ne démarre pas" >&2; exit 1; }
export DISPLAY=":$(head -1 "$dossier/affichage")" QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

chrono="$construction/kt_chrono"
jeu() { "$chrono" "Kel Tarvolen" "$dossier/kel_tarvolen"; }
temoin() { "$chrono" "Kel Tarvolen" "$construction/kt_temoin" "$construction"; }

# One start of each first, uncounted: files and fonts come into the cache.
jeu > /dev/null
temoin > /dev/null
: > "$dossier/jeu.txt"
: > "$dossier/temoin.txt"
for i in $(seq "$tours"); do
  if [ $((i % 2)) -eq 1 ]; then
    jeu >> "$dossier/jeu.txt"; temoin >> "$dossier/temoin.txt"
  else
    temoin >> "$dossier/temoin.txt"; jeu >> "$dossier/jeu.txt"
  fi
done

mediane() { # COLUMN FILE
  sort -n -k"$1","$1" "$2" | awk -v c="$1" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
tj=$(mediane 1 "$dossier/jeu.txt"); mj=$(mediane 2 "$dossier/jeu.txt")
tt=$(mediane 1 "$dossier/temoin.txt"); mt=$(mediane 2 "$dossier/temoin.txt")
awk -v tj="$tj" -v mj="$mj" -v tt="$tt" -v mt="$mt" -v n="$tours" 'BEGIN {
  printf "Démarrage jusqu'\''à la fenêtre principale affichée, médianes de %d démarrages alternés (Xvfb) :\n", n
  printf "  %-22s %10s %15s\n", "", "temps (ms)", "mémoire (Mio)"
  printf "  %-22s %10.1f %15.1f\n", "Kel Tarvolen", tj, mj / 1024
  printf "  %-22s %10.1f %15.1f\n", "programme Qt témoin", tt, mt / 1024
  printf "  %-22s %10.2f %15.3f\n", "rapport jeu / témoin", tj / tt, mj / mt
  printf "Mémoire maximale : %.1f Mio contre %.1f Mio, rapport %.3f\n", mj / 1024, mt / 1024, mj / mt
  printf "Objectifs : rapport des temps <= 1.0 (%s), rapport des mémoires <= 1.05 (%s)\n",
    (tj / tt <= 1.0 ? "atteint" : "manqué"), (mj / mt <= 1.05 ? "atteint" : "MANQUÉ")
  exit (mj / mt <= 1.05 ? 0 : 1)
}'
