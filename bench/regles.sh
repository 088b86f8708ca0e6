#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed of the rules: builds the benchmark in Release and prints its figures.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build-bench" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-bench" -j"$(nproc)" --target kt_bench_regles > /dev/null
"$racine/build-bench/kt_bench_regles"
