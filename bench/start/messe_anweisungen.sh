#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions the game runs against the minimal Qt program
# bench/start/referenz.cpp under callgrind, on a virtual X server and a sound
# server of its own: from the start until the first window has settled, and
# then until the program has ended on F4. Instructions do not depend on how
# busy the machine is, which start-up times do. For the game a second run
# counts a level chosen in the menu as well, the first command a player gives
# that sets up a board in a window with the focus.
#
#   bench/start/messe_anweisungen.sh BAUORDNER
#
# BAUORDNER must hold bin/wuxo and bin/referenz, built alike, as the test
# preset does (see messe_start.sh).
set -euo pipefail

# shellcheck disable=SC2034 # the usage line, read by vorspann.sh
aufruf="BUILD_DIR"
hier=$(dirname "$(realpath "$0")")
source "$hier/vorspann.sh"

"$hier/../../scripts/install-deps" test valgrind

starte_xvfb 1920x1080x24 -br
starte_pulseaudio

# Waits until the process $1 has used no CPU for a second.
warte_auf_ruhe() {
  local vorher=-1 jetzt
  while jetzt=$(cpu_ticks "$1") && [ "$jetzt" != "$vorher" ]; do
    vorher=$jetzt
    sleep 1
  done
}

# One run: prints the instructions counted from start to end. $1 is the
# window's title, $2 the program, the rest the keys pressed once it settled.
miss_anweisungen() {
  local titel=$1 programm=$2 fenster
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$arbeit/callgrind.out" "$programm" >>"$arbeit/ausgabe" 2>&1 &
  spiel_pid=$!
  fenster=$(xdotool search --sync --onlyvisible --name "^$titel\$" | head -1)
  warte_auf_ruhe "$spiel_pid"
  xdotool windowfocus --sync "$fenster"
  for taste in "$@"; do
    xdotool key "$taste"
    warte_auf_ruhe "$spiel_pid"
  done
  xdotool key F4
  wait "$spiel_pid" || fehler "$programm ended with an error under callgrind"
  spiel_pid=
  awk '/^(summary|totals):/ { print $2; exit }' "$arbeit/callgrind.out"
}

referenz_anweisungen=$(miss_anweisungen Referenz "$referenz")
start_anweisungen=$(miss_anweisungen Wuxo "$spiel")
stufe_anweisungen=$(miss_anweisungen Wuxo "$spiel" alt+d t p)
awk -v r="$referenz_anweisungen" -v s="$start_anweisungen" -v l="$stufe_anweisungen" 'BEGIN {
  printf "Instructions from the start to the end on F4 (millions):\n"
  printf "  %-32s %8.1f\n", "reference", r / 1e6
  printf "  %-32s %8.1f   ratio %.2f (target: at most 1.2)\n", "Wuxo", s / 1e6, s / r
  printf "  %-32s %8.1f   (the level command: %+.1f)\n", "Wuxo, level \"Profi\" chosen", l / 1e6, (l - s) / 1e6
}'
