#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed of the replay and of saved games: builds the benchmark in Release and prints its
# figures. The window is drawn off screen unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build-bench" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-bench" -j"$(nproc)" --target kt_bench_fichiers > /dev/null
"$racine/build-bench/kt_bench_fichiers"
