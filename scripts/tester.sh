#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: in a Release build, whose
# Debian package is then made and checked, and under AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings being errors in both; then a short run of every fuzz
# target.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build-tests" -DCMAKE_BUILD_TYPE=Release -DKT_WERROR=ON > /dev/null
cmake --build "$racine/build-tests" -j"$jobs"
ctest --test-dir "$racine/build-tests" --output-on-failure -j"$jobs"

# The Debian package of that build, checked; under continuous integration (root on a
# throw-away machine) also installed, started and removed.
bash "$racine/scripts/paquet.sh" "$racine/build-tests"
if [ "${CI:-}" = true ]; then
  bash "$racine/tests/paquet_installe.sh" "$racine"/build-tests/kel-tarvolen_*_amd64.deb
fi

# The sanitizer options hold for the whole sanitizer build: the picture generator and the
# listing of the tests run under them too. Only the font libraries' caches are suppressed
# (tests/lsan.supp): every other leak fails.
export LSAN_OPTIONS="suppressions=$racine/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S "$racine" -B "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKT_SANITIZE=ON \
  -DKT_WERROR=ON > /dev/null
cmake --build "$racine/build-asan" -j"$jobs"
ctest --test-dir "$racine/build-asan" --output-on-failure -j"$jobs"

# Every reader of outside files, fuzzed for a short while (DUREE seconds each).
JOBS="$jobs" bash "$racine/scripts/fuzz.sh"
