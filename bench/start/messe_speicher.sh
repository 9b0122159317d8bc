#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game's memory in large windows against the minimal Qt program
# bench/start/referenz.cpp, on a virtual X server and a sound server of its
# own: each program is started, its window made as large as a full-HD screen,
# a 4K screen and 8000 × 8000 pixels, and then as small as 640 × 480. For
# each size: the peak memory of the whole run so far, the CPU time the
# program took to fill the larger window, and the memory it still holds once
# the window is small again.
#
#   bench/start/messe_speicher.sh BAUORDNER [DURCHLAEUFE]
#
# BAUORDNER must hold bin/wuxo and bin/referenz, built alike, as the test
# preset does:
#   cmake --preset test
#   cmake --build --preset test --target wuxo referenz
#   bench/start/messe_speicher.sh build/test
set -euo pipefail

# shellcheck disable=SC2034 # the usage line, read by vorspann.sh
aufruf="BUILD_DIR [RUNS]"
source "$(dirname "$(realpath "$0")")/vorspann.sh"
durchlaeufe=${2:-3}

starte_xvfb 1920x1080x24
starte_pulseaudio

kib() { awk -v feld="$2:" '$1 == feld { print $2 }' "/proc/$1/status"; }

# The program $1 has used no CPU for half a second: it has drawn what it was
# asked to.
ruhig_seit_ms=
letzte_ticks=
ruht() {
  local ticks
  ticks=$(cpu_ticks "$1")
  if [ "$ticks" != "$letzte_ticks" ]; then
    letzte_ticks=$ticks
    ruhig_seit_ms=$(jetzt_ms)
    return 1
  fi
  [ $(($(jetzt_ms) - ruhig_seit_ms)) -ge 500 ]
}
warte_auf_ruhe() { letzte_ticks=; warte 120 ruht "$1" || fehler "$2 does not settle"; }

# One run of the program $1 with the window title $2 in the window size "$3":
# appends "SPITZE_KIB CPU_MS KLEIN_KIB" to the file $4.
miss_fenster() {
  local programm=$1 titel=$2 groesse=$3 ergebnis=$4 fenster ticks0 ticks1
  # The game would open where the run before left its window.
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte_programm "$programm"
  warte 20 bash -c "xdotool search --onlyvisible --pid $spiel_pid --name '^$titel\$' >/dev/null" ||
    fehler "no window \"$titel\" after the start"
  fenster=$(xdotool search --onlyvisible --pid "$spiel_pid" --name "^$titel\$" | head -1)
  warte_auf_ruhe "$spiel_pid" "$titel after the start"
  ticks0=$(cpu_ticks "$spiel_pid")
  # shellcheck disable=SC2086 # the size is two numbers
  xdotool windowmove --sync "$fenster" 0 0 windowsize --sync "$fenster" $groesse
  warte_auf_ruhe "$spiel_pid" "$titel in $groesse"
  ticks1=$(cpu_ticks "$spiel_pid")
  xdotool windowsize --sync "$fenster" 640 480
  warte_auf_ruhe "$spiel_pid" "$titel small again"
  echo "$(kib "$spiel_pid" VmHWM) $(((ticks1 - ticks0) * 1000 / $(getconf CLK_TCK))) $(kib "$spiel_pid" VmRSS)" >>"$ergebnis"
  kill "$spiel_pid"
  wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
}

echo "Memory in large windows, $durchlaeufe runs per program and size, taking turns (median):"
printf "  %-10s %-10s %12s %14s %18s\n" "window" "" "peak MiB" "fill CPU ms" "640x480 after MiB"
for groesse in "1920 1080" "3840 2160" "8000 8000"; do
  : >"$arbeit/wuxo"
  : >"$arbeit/referenz"
  for _ in $(seq "$durchlaeufe"); do
    miss_fenster "$spiel" Wuxo "$groesse" "$arbeit/wuxo"
    miss_fenster "$referenz" Referenz "$groesse" "$arbeit/referenz"
  done
  awk -v wuxo="$(medianzeile "$arbeit/wuxo")" -v referenz="$(medianzeile "$arbeit/referenz")" \
    -v fenster="${groesse/ /x}" 'BEGIN {
    split(wuxo, w, " "); split(referenz, r, " ")
    printf "  %-10s %-10s %12.1f %14.0f %18.1f\n", fenster, "Wuxo", w[1] / 1024, w[2], w[3] / 1024
    printf "  %-10s %-10s %12.1f %14.0f %18.1f\n", "", "reference", r[1] / 1024, r[2], r[3] / 1024
    printf "  %-10s %-10s %12.2f %14.2f %18.2f\n", "", "ratio", w[1] / r[1], w[2] / r[2], w[3] / r[3]
  }'
done
echo "  (target: peak at most 1.5 at 1920x1080 and 2 at 3840x2160)"
