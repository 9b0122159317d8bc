#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Listens to the built program on a sound server of its own, as a player
# would: a whole game on the first beginner board, recorded from the monitor
# of the server's only sink. Each case starts a fresh server and program.
set -euo pipefail

programm=$1
einsaetze=$2
hier=$(dirname "$0")
source "$hier/../xsitzung.sh"
source "$hier/../pulsesitzung.sh"

starte_xvfb 1280x1024x24

# The first beginner board is the same at every start: running right along the
# top row the snake steps (S), eats the apples at columns 6 and 19 (F), and
# leaves the board (E): 22 sounds, one a tick, 400 ms apart.
ganzes_spiel=SSSFSSSSSSSSSSSSFSSSSE

# name | "Sound" | server killed after this many sounds | sounds heard
faelle=(
  "alles gehört|an|-|$ganzes_spiel"
  "Sound aus|aus|-|"
  "Server weg|an|5|-"
)

hauptfenster_offen() { [ -n "$(fenster_der_art NORMAL)" ]; }
bestenliste_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }

# The sounds recorded so far, one a line: "BEGINN_MS DAUER_MS ART", ART by
# length: S a step, F a meal, E the end.
klaenge() {
  "$einsaetze" "$arbeit/aufnahme.raw" 1 44100 |
    awk '{ print $1, $2, ($2 < 100 ? "S" : $2 < 400 ? "F" : "E") }'
}
folge() { klaenge | awk '{ printf "%s", $3 } END { print "" }'; }
mindestens_klaenge() { [ "$(klaenge | wc -l)" -ge "$1" ]; }
folge_ist() { [ "$(folge)" = "$1" ]; }
aufnahme_bytes() { stat -c %s "$arbeit/aufnahme.raw"; }
aufnahme_mindestens() { [ "$(aufnahme_bytes)" -ge "$1" ]; }

fall_fehler() {
  fehler "$fall: $*
Klänge (Beginn ms, Dauer ms, Art):
$(klaenge)"
}

spiele_fall() {
  local klang=$1 abbruch=$2 erwartet=$3 ende_bytes
  starte_pulseaudio
  parec -d senke.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=10 \
    >"$arbeit/aufnahme.raw" 2>"$arbeit/parec.log" &
  # The monitor hands on nothing for its first moments: start the program once
  # it does, so the recording holds the whole game.
  warte 10 aufnahme_mindestens 1 || fall_fehler "die Aufnahme beginnt nicht: $(cat "$arbeit/parec.log")"
  : >"$arbeit/ausgabe"
  starte_programm "$programm"
  warte 20 hauptfenster_offen || fall_fehler "kein Fenster nach dem Start"
  xdotool windowfocus --sync "$(fenster_der_art NORMAL | head -1)"
  if [ "$klang" = aus ]; then
    # "Sound" is the third item of "Datei" that takes the keyboard focus.
    xdotool key alt+d Down Down Return
  fi
  xdotool key F2

  if [ "$abbruch" != - ]; then
    warte 20 mindestens_klaenge "$abbruch" || fall_fehler "keine $abbruch Klänge vor dem Abbruch"
    kill -KILL "$pulse_pid"
    wait "$pulse_pid" 2>/dev/null || true
  fi
  warte 30 bestenliste_offen || fall_fehler "das Spiel erreicht die Bestenliste nicht"

  if [ "$erwartet" != - ]; then
    # What the game played is in the recording when its last sound, a
    # second long, has had time to end: 1.5 s of recording beyond the dialog.
    ende_bytes=$(($(aufnahme_bytes) + 3 * 44100))
    warte 10 aufnahme_mindestens "$ende_bytes" || fall_fehler "die Aufnahme wächst nicht"
    warte 5 folge_ist "$erwartet" || fall_fehler "gehört \"$(folge)\" statt \"$erwartet\""
    # Each sound near its tick: 400 ms after the one before.
    klaenge | awk 'NR > 1 && ($1 - vorher < 300 || $1 - vorher > 500) { exit 1 } { vorher = $1 }' ||
      fall_fehler "die Klänge folgen nicht im Takt von 400 ms"
  fi
  if [ "$(wc -l <"$arbeit/ausgabe")" -gt 5 ]; then
    fall_fehler "das Programm meldet sich laufend"
  fi

  kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
  stoppe_pulseaudio
}

for zeile in "${faelle[@]}"; do
  IFS='|' read -r fall klang abbruch erwartet <<<"$zeile"
  spiele_fall "$klang" "$abbruch" "$erwartet"
  echo "ok: $fall"
done
echo "${#faelle[@]} passed, 0 failed"
