# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the start benchmarks share, sourced by each after it has set
# `aufruf`, its usage after the script's name: the game and the minimal Qt
# program from the build folder named by the first argument, the X and sound
# server sessions of the tests, and the reckoning of their figures.

bau=$(realpath "${1:?usage: $0 $aufruf}")
spiel=$bau/bin/wuxo
referenz=$bau/bin/referenz
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/xsitzung.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/pulsesitzung.sh"

for programm in "$spiel" "$referenz"; do
  [ -x "$programm" ] || fehler "$programm is missing: cmake --build $bau --target wuxo referenz"
done

median() { sort -g | awk '{ wert[NR] = $1 } END { print (NR % 2) ? wert[(NR + 1) / 2] : (wert[NR / 2] + wert[NR / 2 + 1]) / 2 }'; }
# The medians of the first three columns of the file $1, on one line.
medianzeile() { for spalte in 1 2 3; do cut -d' ' -f$spalte "$1" | median; done | paste -sd' '; }
# The CPU time the process $1 has used so far, in clock ticks.
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
jetzt_ms() { date +%s%3N; }
