#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arena's games through loopback TCP, and through a message server of this script's own
# on the loopback, print the same results as in one process: every game's line and the totals
# (decision times aside, which are measured, not played).
set -euo pipefail
arene="$1/kt_arene"
racine="$(cd "$(dirname "$0")/.." && pwd)"
journal="$(mktemp)"
nats-server -a 127.0.0.1 -p -1 -c "$racine/installation/nats-server.conf" 2> "$journal" &
serveur=$!
trap 'kill "$serveur" 2>/dev/null || true; rm -f "$journal"' EXIT
port=""
for _ in $(seq 1 200); do
  port="$(sed -n 's/.*Listening for client connections on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$journal")"
  [ -n "$port" ] && break
  kill -0 "$serveur" 2>/dev/null || { cat "$journal" >&2; exit 1; }
  sleep 0.05
done
[ -n "$port" ] || { echo "nats-server ne démarre pas" >&2; exit 1; }
for joueurs in "glouton uniforme" "uniforme glouton"; do
  # shellcheck disable=SC2086
  "$arene" --parties 8 --graine 5 --fils 2 --detail $joueurs | grep -v '^décisions' > "$1/arene_local.txt"
  # shellcheck disable=SC2086
  "$arene" --parties 8 --graine 5 --fils 2 --detail --reseau $joueurs | grep -v '^décisions' > "$1/arene_reseau.txt"
  diff "$1/arene_local.txt" "$1/arene_reseau.txt"
  # shellcheck disable=SC2086
  "$arene" --parties 8 --graine 5 --fils 2 --detail --serveur "nats://127.0.0.1:$port" $joueurs \
    | grep -v '^décisions' > "$1/arene_serveur.txt"
  diff "$1/arene_local.txt" "$1/arene_serveur.txt"
done
echo "arène en réseau et par un serveur de messages : mêmes parties"
