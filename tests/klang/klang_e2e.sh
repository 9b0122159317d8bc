#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Listens to the built program on a sound server of its own, as a player
# would, recorded from the monitor of the server's only sink: whole games on
# the first board of a level, while the server runs, goes away, comes late or
# stalls. Each case starts a fresh server and program.
#
#   klang_e2e.sh PROGRAMM KLANGEINSAETZE pulseaudio|pipewire
set -euo pipefail

programm=$1
einsaetze=$2
server=$3
hier=$(dirname "$0")
source "$hier/../xsitzung.sh"
source "$hier/../pulsesitzung.sh"
source "$hier/../pipewiresitzung.sh"
trap 'status=$?; set +e; stoppe_server; (exit $status); aufraeumen' EXIT

case $server in
  pulseaudio) server_umgebung() { pulseaudio_umgebung; }; starte_server() { starte_pulseaudio; }; stoppe_server() { stoppe_pulseaudio; } ;;
  pipewire) server_umgebung() { pipewire_umgebung; }; starte_server() { starte_pipewire; }; stoppe_server() { stoppe_pipewire; } ;;
  *) fehler "unbekannter Klangserver \"$server\"" ;;
esac
# Every process of the server: PipeWire's three, or PulseAudio.
server_pids() { if [ "$server" = pipewire ]; then echo "${pipewire_pids[@]}"; else echo "$pulse_pid"; fi; }

starte_xvfb 1280x1024x24

# The first beginner board is the same at every start: running right along the
# top row the snake steps (S), eats the apples at columns 6 and 19 (F), and
# leaves the board (E): 22 sounds, one a tick, 400 ms apart. The first
# professional board ends after 68 ticks of 100 ms.
ganzes_spiel=SSSFSSSSSSSSSSSSFSSSSE
anfaenger_ms=8800
profi_ms=6800

# name | level | "Sound" | what happens to the server
faelle=(
  "das ganze Spiel ist zu hören|anfaenger|an|-"
  "mit \"Sound\" aus ist nichts zu hören|anfaenger|aus|-"
  "nach einem Absturz des Servers ist das Spiel bald wieder zu hören|anfaenger|an|absturz"
  "ein Server, der nach dem Spiel startet, wird gefunden|anfaenger|an|spaet"
  "ein angehaltener Server hält das Spiel nicht auf|profi|an|angehalten"
)

hauptfenster() { fenster_der_art NORMAL | head -1; }
hauptfenster_offen() { [ -n "$(hauptfenster)" ]; }
bestenliste_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }
jetzt_ms() { date +%s%3N; }
# The scenario's own clock: waits until the moment $1 (ms since the epoch).
warte_bis() { while [ "$(jetzt_ms)" -lt "$1" ]; do sleep 0.05; done; }

# Records the sink's monitor into $arbeit/aufnahme-$1.raw, from the moment it
# hands on sound.
aufnahme=
nimm_auf() {
  aufnahme=$arbeit/aufnahme-$1.raw
  parec -d senke.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=10 \
    >"$aufnahme" 2>"$arbeit/parec.log" &
  warte 10 aufnahme_mindestens 1 || fall_fehler "die Aufnahme beginnt nicht: $(cat "$arbeit/parec.log")"
}
aufnahme_bytes() { stat -c %s "$aufnahme"; }
aufnahme_mindestens() { [ "$(aufnahme_bytes)" -ge "$1" ]; }

# The sounds in a recording, one a line: "BEGINN_MS DAUER_MS ART", ART by
# length: S a step, F a meal, E the end.
klaenge() {
  "$einsaetze" "${1:-$aufnahme}" 1 44100 |
    awk '{ print $1, $2, ($2 < 100 ? "S" : $2 < 400 ? "F" : "E") }'
}
folge() { klaenge "$@" | awk '{ printf "%s", $3 } END { print "" }'; }
mindestens_klaenge() { [ "$(klaenge | wc -l)" -ge "$1" ]; }
folge_ist() { [ "$(folge)" = "$1" ]; }
folge_endet() { [[ "$(folge)" == *E ]]; }
# Each sound a tick of $1 ms after the one before, from the recording's
# millisecond $2 on: a server that has just started settles for a moment.
im_takt() {
  klaenge | awk -v takt="$1" -v ab="${2:-0}" '$1 < ab { next }
    vorher != "" && ($1 - vorher < takt - 100 || $1 - vorher > takt + 100) { exit 1 } { vorher = $1 }'
}
# The sounds heard from the second on: the recording of a server that has
# just started may begin in the middle of the first.
folge_ab_zweitem() { folge | cut -c2-; }
# Waits until what the program played has reached the recording: its last
# sound, a second long, is over 1.5 s after the dialog opened.
warte_auf_den_nachklang() {
  local ende_bytes=$(($(aufnahme_bytes) + 3 * 44100))
  warte 10 aufnahme_mindestens "$ende_bytes" || fall_fehler "die Aufnahme wächst nicht"
}

fall_fehler() {
  local aufnahmen=""
  for datei in "$arbeit"/aufnahme-*.raw; do
    [ -f "$datei" ] && aufnahmen+="
$(basename "$datei"): $(folge "$datei") (Beginn ms, Dauer ms, Art:)
$(klaenge "$datei")"
  done
  fehler "$server, $fall: $*
Klänge je Aufnahme:$aufnahmen"
}

# Starts the program and the first game of the level $1 with "Sound" $2;
# sets f2_ms to when the game was started.
f2_ms=
starte_spiel() {
  local stufe=$1 klang=$2
  : >"$arbeit/ausgabe"
  # The game keeps its level and "Sound" for the next start: each case starts
  # as on the first day.
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte_programm "$programm"
  warte 20 hauptfenster_offen || fall_fehler "kein Fenster nach dem Start"
  xdotool windowfocus --sync "$(hauptfenster)"
  [ "$klang" = aus ] && xdotool key alt+d o
  [ "$stufe" = profi ] && xdotool key alt+d t p
  if [ "$ereignis" = spaet ]; then
    # The server comes 3 s after the program, however long it takes to start.
    warte_bis $(($(jetzt_ms) + 3000))
    starte_server
    nimm_auf nachher
  fi
  f2_ms=$(jetzt_ms)
  xdotool key F2
}

# Fails unless the game reached its end, the high-score dialog, within
# `dauer` of F2 and 3 s more: the dialog and finding it take their time on a
# busy machine, a game held up by a stalled server 5 s. Shorter hold-ups show
# in the time between the sounds.
endet_rechtzeitig() {
  local dauer=$1
  warte $((dauer / 1000 + 10)) bestenliste_offen || fall_fehler "das Spiel erreicht die Bestenliste nicht"
  local gedauert=$(($(jetzt_ms) - f2_ms))
  [ "$gedauert" -le $((dauer + 3000)) ] || fall_fehler "das Spiel dauerte $gedauert ms statt $dauer ms"
}

spiele_fall() {
  local stufe=$1 klang=$2 ereignis=$3

  aufnahme=
  server_umgebung
  [ "$ereignis" = spaet ] || { starte_server; nimm_auf vorher; }
  starte_spiel "$stufe" "$klang"

  case $ereignis in
    -)
      # With "Sound" off only the silence counts: the menu just closed may
      # hold F2 back for a moment on a busy machine.
      if [ "$klang" = an ]; then
        endet_rechtzeitig $anfaenger_ms
      else
        warte 30 bestenliste_offen || fall_fehler "das Spiel erreicht die Bestenliste nicht"
      fi
      warte_auf_den_nachklang
      if [ "$klang" = an ]; then
        warte 5 folge_ist "$ganzes_spiel" || fall_fehler "gehört \"$(folge)\" statt \"$ganzes_spiel\""
        im_takt 400 || fall_fehler "die Klänge folgen nicht im Takt von 400 ms"
      else
        [ -z "$(folge)" ] || fall_fehler "gehört \"$(folge)\" statt nichts"
      fi
      ;;
    absturz)
      warte 20 mindestens_klaenge 5 || fall_fehler "keine 5 Klänge vor dem Absturz"
      # shellcheck disable=SC2046 # one argument a process
      kill -KILL $(server_pids) 2>/dev/null || true
      stoppe_server
      starte_server
      nimm_auf nachher
      endet_rechtzeitig $anfaenger_ms
      warte_auf_den_nachklang
      # The rest of the game, from a sound at most a second and a tick after
      # the server is back, tick for tick.
      warte 5 folge_endet || fall_fehler "das Ende ist nach dem Neustart nicht zu hören"
      local erster
      erster=$(klaenge | awk 'NR == 1 { print $1 }')
      [ "$erster" -le 1400 ] || fall_fehler "der erste Klang nach dem Neustart kam nach $erster ms"
      [[ "$ganzes_spiel" == *"$(folge_ab_zweitem)" ]] ||
        fall_fehler "gehört \"$(folge)\", kein Ende von \"$ganzes_spiel\""
      im_takt 400 1000 || fall_fehler "die Klänge nach dem Neustart folgen nicht im Takt von 400 ms"
      ;;
    spaet)
      endet_rechtzeitig $anfaenger_ms
      warte_auf_den_nachklang
      warte 5 folge_endet || fall_fehler "das Ende ist nicht zu hören"
      [ "$(klaenge | wc -l)" -ge 5 ] || fall_fehler "nur \"$(folge)\" gehört"
      [[ "$ganzes_spiel" == *"$(folge_ab_zweitem)" ]] ||
        fall_fehler "gehört \"$(folge)\", kein Ende von \"$ganzes_spiel\""
      im_takt 400 1000 || fall_fehler "die Klänge folgen nicht im Takt von 400 ms"
      ;;
    angehalten)
      warte 5 mindestens_klaenge 1 || fall_fehler "kein Klang vor dem Anhalten"
      local angehalten_ms
      angehalten_ms=$(jetzt_ms)
      # shellcheck disable=SC2046 # one argument a process
      kill -STOP $(server_pids)
      # The board changes from tick to tick while the server stands.
      local vorher="" bild
      for _ in 1 2 3; do
        bild=$(miss_fenster "$(hauptfenster)" -format '%#')
        [ "$bild" != "$vorher" ] || fall_fehler "das Brett steht still, während der Server angehalten ist"
        vorher=$bild
      done
      warte_bis $((angehalten_ms + 5000))
      # shellcheck disable=SC2046
      kill -CONT $(server_pids)
      endet_rechtzeitig $profi_ms
      ;;
  esac
  if [ "$(wc -l <"$arbeit/ausgabe")" -gt 2 ]; then
    fall_fehler "das Programm meldet sich laufend"
  fi

  kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
  stoppe_server
  rm -f "$arbeit"/aufnahme-*.raw
}

for zeile in "${faelle[@]}"; do
  IFS='|' read -r fall stufe klang ereignis <<<"$zeile"
  spiele_fall "$stufe" "$klang" "$ereignis"
  echo "ok: $server, $fall"
done
echo "${#faelle[@]} passed, 0 failed"
