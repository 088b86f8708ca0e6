#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The host's network window against strangers on the loopback: builds the benchmark in
# Release and prints its memory before and after 1 GiB sent by a connection not accepted,
# and the processor time of each refused connection (first and tenth thousand). An argument
# sets the number of refused connections (10000 by default).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build-bench" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-bench" -j"$(nproc)" --target kt_bench_hote > /dev/null
QT_QPA_PLATFORM=offscreen "$racine/build-bench/kt_bench_hote" "$@"
