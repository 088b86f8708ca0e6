#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Play through a message server on the loopback: builds the benchmark in Release and prints a
# move's round trip through one server and through TCP, games per second with many sides
# connected at once (and the server's memory and processor time), and a cluster of three
# servers that loses one in the middle of the games. Needs nats-server. Arguments: the move
# cap (300 by default), then the numbers of sides connected at once (100 1000 5000).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build-bench" -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF > /dev/null
cmake --build "$racine/build-bench" -j"$(nproc)" --target kt_bench_internet > /dev/null
"$racine/build-bench/kt_bench_internet" "$@"
