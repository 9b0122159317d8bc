#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions of one tick's drawing (bench_render's Tick: the
# cells restored and drawn, and the paint event that shows them) under
# callgrind, in a full-HD, a 4K and an 8000 x 8000 client area. Instructions
# do not depend on how busy the machine is, which times do. Each tick is
# counted alone, from the request to show its cells to the end of its paint;
# the median is a tick of the snake's first run along its row, whose head
# enters a cell that has not been shown since the board was drawn, as in a
# game.
#
#   bench/messe_tick_anweisungen.sh BUILD_DIR
set -euo pipefail

bau=$(realpath "${1:?usage: $0 BUILD_DIR}")
"$(dirname "$0")/../scripts/install-deps" test valgrind
[ -x "$bau/bin/bench_render" ] || { echo "$bau/bin/bench_render is missing: cmake --build $bau --target bench_render" >&2; exit 1; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# One tick is one pass of the event loop in the benchmark.
schleife='QCoreApplication::processEvents(QFlags<QEventLoop::ProcessEventsFlag>)'

# Prints the median instructions a tick in a client area of $1 x $2.
tick_anweisungen() {
  rm -f "$arbeit"/callgrind.*
  (cd "$bau/bin" && QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="$schleife" --dump-after="$schleife" --callgrind-out-file="$arbeit/callgrind" \
    ./bench_render --benchmark_filter="^Tick/Breite:$1/Hoehe:$2/" --benchmark_min_time=1 >"$arbeit/ausgabe" 2>&1) ||
    { cat "$arbeit/ausgabe" >&2; exit 1; }
  for teil in "$arbeit"/callgrind.*; do
    awk '/^(summary|totals):/ { print $2; exit }' "$teil"
  done | sort -g | awk '{ wert[NR] = $1 } END { print wert[int((NR + 1) / 2)] }'
}

voll_hd=$(tick_anweisungen 1920 1080)
vier_k=$(tick_anweisungen 3840 2160)
riesig=$(tick_anweisungen 8000 8000)
awk -v h="$voll_hd" -v k="$vier_k" -v r="$riesig" 'BEGIN {
  printf "Instructions of a tick'"'"'s drawing (thousands, median):\n"
  printf "  %-12s %8.1f\n", "1920 x 1080", h / 1e3
  printf "  %-12s %8.1f\n", "3840 x 2160", k / 1e3
  printf "  %-12s %8.1f   %.1f times 4K\n", "8000 x 8000", r / 1e3, r / k
}'
