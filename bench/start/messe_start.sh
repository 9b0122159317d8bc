#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game against the minimal Qt program bench/start/referenz.cpp on
# a virtual X server and a sound server of its own, as on a desktop: time from
# starting to the first painted frame and peak memory, and then the CPU use
# while a "Profi" game runs with its sounds, in the window's first size and
# maximized.
#
#   bench/start/messe_start.sh BAUORDNER [DURCHLAEUFE] [CPU_DURCHLAEUFE]
#
# BAUORDNER must hold bin/wuxo and bin/referenz, built alike, as the test
# preset does:
#   cmake --preset test
#   cmake --build --preset test --target wuxo referenz
#   bench/start/messe_start.sh build/test
set -euo pipefail

# shellcheck disable=SC2034 # the usage line, read by vorspann.sh
aufruf="BUILD_DIR [RUNS] [CPU_RUNS]"
hier=$(dirname "$(realpath "$0")")
source "$hier/vorspann.sh"
durchlaeufe=${2:-15}
cpu_durchlaeufe=${3:-5}

# What the measuring needs besides what the project's own build needs.
"$hier/../../scripts/install-deps" test gcc libx11-dev time

startuhr=$bau/bench/start/startuhr
if [ ! -x "$startuhr" ] || [ "$hier/startuhr.c" -nt "$startuhr" ]; then
  mkdir -p "$(dirname "$startuhr")"
  cc -std=c11 -O2 -Wall -Wextra -o "$startuhr" "$hier/startuhr.c" -lX11
fi

# A flat black root window, so that a window not yet painted reads as blank.
starte_xvfb 1920x1080x24 -br
starte_pulseaudio

# ---------------------------------------------------------------- start-up and memory

# One start: appends "BILD_MS SPITZE_KIB CPU_MS" to the file $1.
miss_start() {
  local ergebnis=$1 titel=$2 programm=$3 zeiten bild_ms cpu_ms
  # Half a second after the first frame, so what loads behind it counts too.
  zeiten=$("$startuhr" "$titel" 500 /usr/bin/time -v -o "$arbeit/time" "$programm" 2>>"$arbeit/ausgabe") ||
    fehler "$programm: $(tail -3 "$arbeit/ausgabe")"
  read -r _ bild_ms cpu_ms <<<"$zeiten"
  echo "$bild_ms $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$arbeit/time") $cpu_ms" >>"$ergebnis"
}

echo "Start to the first frame, peak memory and CPU time of the whole run,"
echo "$durchlaeufe starts per program, taking turns (median):"
# The first start of each fills the file cache and is not counted.
miss_start /dev/null Wuxo "$spiel"
miss_start /dev/null Referenz "$referenz"
for _ in $(seq "$durchlaeufe"); do
  miss_start "$arbeit/wuxo" Wuxo "$spiel"
  miss_start "$arbeit/referenz" Referenz "$referenz"
done
awk -v wuxo="$(medianzeile "$arbeit/wuxo")" -v referenz="$(medianzeile "$arbeit/referenz")" 'BEGIN {
  split(wuxo, w, " "); split(referenz, r, " ")
  printf "  %-10s %10s %12s %8s\n", "", "start ms", "peak MiB", "CPU ms"
  printf "  %-10s %10.1f %12.1f %8.1f\n", "Wuxo", w[1], w[2] / 1024, w[3]
  printf "  %-10s %10.1f %12.1f %8.1f\n", "reference", r[1], r[2] / 1024, r[3]
  printf "  %-10s %10.2f %12.2f %8.2f   (target: at most 1.3 for start and memory)\n", "ratio", w[1] / r[1], w[2] / r[2], w[3] / r[3]
}'

# ---------------------------------------------------------------- CPU during a "Profi" game

fenster_mit_titel() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# One game: prints "WUXO_TICKS XVFB_TICKS PULSE_TICKS MESSZEIT_MS SPIELENDE_MS",
# the CPU time in clock ticks of the game, the X server and the sound server
# over the first $messzeit_s seconds after F2, in the window size "$1" (empty:
# as started).
messzeit_s=6
miss_profi() {
  local groesse=$1 fenster cpu0 xvfb0 pulse0 t0 cpu1 xvfb1 pulse1 t1
  "$spiel" >>"$arbeit/ausgabe" 2>&1 &
  spiel_pid=$!
  fenster=$(xdotool search --sync --onlyvisible --pid "$spiel_pid" --name '^Wuxo$' | head -1)
  xdotool windowfocus --sync "$fenster"
  if [ -n "$groesse" ]; then
    # shellcheck disable=SC2086 # the size is two numbers
    xdotool windowmove --sync "$fenster" 0 0 windowsize --sync "$fenster" $groesse
  fi
  xdotool key alt+d; sleep 0.3
  xdotool key t; sleep 0.3
  xdotool key p
  # The fresh board is drawn and everything settles before the game starts.
  sleep 1
  cpu0=$(cpu_ticks "$spiel_pid"); xvfb0=$(cpu_ticks "$xvfb_pid"); pulse0=$(cpu_ticks "$pulse_pid"); t0=$(jetzt_ms)
  xdotool key F2
  sleep "$messzeit_s"
  cpu1=$(cpu_ticks "$spiel_pid"); xvfb1=$(cpu_ticks "$xvfb_pid"); pulse1=$(cpu_ticks "$pulse_pid"); t1=$(jetzt_ms)
  [ "$(fenster_mit_titel 'Wuxo.*')" -eq 1 ] || fehler "the game ended before the end of the measurement"
  # How long the game lasts shows that "Profi" was chosen: 68 ticks of 100 ms.
  for _ in $(seq 100); do [ "$(fenster_mit_titel 'Wuxo.*')" -ge 2 ] && break; sleep 0.05; done
  echo "$((cpu1 - cpu0)) $((xvfb1 - xvfb0)) $((pulse1 - pulse0)) $((t1 - t0)) $(($(jetzt_ms) - t0))"
  kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
}

echo
echo "CPU during a game \"Profi\", the first $messzeit_s s after F2, $cpu_durchlaeufe games per size"
echo "(CPU time of all games over their measured time, in % of one core):"
printf "  %-20s %8s %8s %8s %14s\n" "window" "Wuxo %" "Xvfb %" "Pulse %" "game over s"
for groesse in "" "1920 1080"; do
  : >"$arbeit/cpu"
  for _ in $(seq "$cpu_durchlaeufe"); do miss_profi "$groesse" >>"$arbeit/cpu"; done
  # Summed over the games, the clock tick of 10 ms blurs the figure less.
  awk -v hz="$(getconf CLK_TCK)" -v fenster="${groesse:-481 366 (start)}" '
    { wuxo += $1; xvfb += $2; pulse += $3; dauer += $4; ende += $5 }
    END { printf "  %-20s %8.2f %8.2f %8.2f %14.1f\n", fenster, wuxo / hz * 1e5 / dauer, xvfb / hz * 1e5 / dauer, pulse / hz * 1e5 / dauer, ende / NR / 1000 }
  ' "$arbeit/cpu"
done
echo "  (target: Wuxo below 1 % of one core, maximized no more than at the starting size)"
