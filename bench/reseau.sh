#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game between two computers on the loopback: builds the benchmark in Release and prints
# a move's round trip (median, 99th centile) and arena games per second with and without
# the network. An argument sets the number of games (40 by default).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build-bench" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-bench" -j"$(nproc)" --target kt_bench_reseau > /dev/null
"$racine/build-bench/kt_bench_reseau" "$@"
