#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and runs each one for DUREE
# seconds (20 by default; DUREE=600 scripts/fuzz.sh for a longer run). A target may be named
# to run only that one: scripts/fuzz.sh ini.
# Each target starts from its seeds in fuzz/corpus/<name>/ (kept in the repository, never
# written to) and grows a working corpus in build-fuzz/corpus/<name>/; an input that makes it
# fail is left in build-fuzz/echecs/ and the script fails.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-fuzz"
duree="${DUREE:-20}"

cmake -S "$racine/fuzz" -B "$construction" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$construction" -j"${JOBS:-2}"

if [ $# -gt 0 ]; then
  cibles=("$@")
else
  cibles=()
  for d in "$racine"/fuzz/corpus/*/; do cibles+=("$(basename "$d")"); done
fi

mkdir -p "$construction/echecs"
for cible in "${cibles[@]}"; do
  programme="$construction/fuzz_$cible"
  [ -x "$programme" ] || { echo "fuzz: pas de cible fuzz_$cible" >&2; exit 1; }
  travail="$construction/corpus/$cible"
  mkdir -p "$travail"
  echo "fuzz: $cible pendant $duree s"
  # The Qt libraries are not instrumented; only our own leaks count.
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
    "$programme" -max_total_time="$duree" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$construction/echecs/$cible-" "$travail" "$racine/fuzz/corpus/$cible" \
    2> "$construction/$cible.log" || { tail -n 60 "$construction/$cible.log" >&2; exit 1; }
  tail -n 1 "$construction/$cible.log"
done
