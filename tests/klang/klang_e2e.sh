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
  *) fehler "unknown sound server \"$server\"" ;;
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
  "the whole game is heard|anfaenger|an|-"
  "with \"Sound\" off nothing is heard|anfaenger|aus|-"
  "after the server crashed the game is soon heard again|anfaenger|an|absturz"
  "a server that starts after the game is found|anfaenger|an|spaet"
  "a stopped server does not hold up the game|profi|an|angehalten"
)

hauptfenster() { fenster_der_art NORMAL | head -1; }
offene_menues() { [ "$(offenes_menue | wc -l)" -ge "$1" ]; }
keine_menues() { [ -z "$(offenes_menue)" ]; }
# Opens "Datei" with Alt+D and types the remaining arguments into it, one
# key a menu: each waits for the menu it goes to.
waehle_im_menue() {
  local taste offen=0
  for taste in alt+d "$@"; do
    [ "$taste" = alt+d ] || warte 10 offene_menues "$offen" || fall_fehler "no menu for \"$taste\""
    xdotool key "$taste"
    offen=$((offen + 1))
  done
  warte 10 keine_menues || fall_fehler "the menus stay open after \"$*\""
}
# A fingerprint of the main window's picture, quick enough to take a few
# within a tick.
brettbild() { import -window "$fenster" rgb:- | md5sum; }
# The board changes $2 times (3 unless given), each time within a second:
# two and a half beginner's ticks, ten professional's.
brett_bewegt_sich() {
  local vorher bild seit
  vorher=$(brettbild)
  for _ in $(seq "${2:-3}"); do
    seit=$(jetzt_ms)
    while bild=$(brettbild); [ "$bild" = "$vorher" ]; do
      [ $(($(jetzt_ms) - seit)) -lt 1000 ] && continue
      ! bestenliste_offen || fall_fehler "$1: the game had already ended"
      fall_fehler "$1: the board stands still"
    done
    vorher=$bild
  done
}
# The board stays as it is for a second: more than two beginner's ticks.
brett_steht() {
  local erstes seit
  erstes=$(brettbild)
  seit=$(jetzt_ms)
  while [ $(($(jetzt_ms) - seit)) -lt 1000 ]; do
    [ "$(brettbild)" = "$erstes" ] || return 1
  done
}
# The program's three voices are back on the server.
stimmen_da() { [ "$(pactl list short sink-inputs 2>/dev/null | wc -l)" -ge 3 ]; }
hauptfenster_offen() { [ -n "$(hauptfenster)" ]; }
bestenliste_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }
jetzt_ms() { date +%s%3N; }
# The scenario's own clock: waits until the moment $1 (ms since the epoch).
warte_bis() { while [ "$(jetzt_ms)" -lt "$1" ]; do sleep 0.05; done; }

# Records the sink's monitor into $arbeit/aufnahme-$1.raw, from the moment it
# hands on sound. The sounds' times are counted in samples, so the recording
# may take its time to pass them on, but must lose none: PipeWire drops what
# a recorder that a busy machine holds up has not taken within its buffer,
# so it gets a tenth of a second. PulseAudio keeps the recording whole with
# the short buffer, and loses sounds with the long one.
aufnahme=
nimm_auf() {
  aufnahme=$arbeit/aufnahme-$1.raw
  local puffer_ms=10
  [ "$server" != pipewire ] || puffer_ms=100
  parec -d senke.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec="$puffer_ms" \
    >"$aufnahme" 2>"$arbeit/parec.log" &
  warte 10 aufnahme_mindestens 1 || fall_fehler "the recording does not start: $(cat "$arbeit/parec.log")"
}
aufnahme_bytes() { stat -c %s "$aufnahme"; }
aufnahme_mindestens() { [ "$(aufnahme_bytes)" -ge "$1" ]; }

# The sounds in a recording, one a line: "BEGINN_MS DAUER_MS ENERGIE ART". A
# busy server may split a sound into pieces or spread them out: pieces less
# than 100 ms apart are one sound (a meal's sound ends 250 ms before the next
# tick's, and a busy machine moves a tick by up to 100 ms), and its energy
# tells what it is, S a step, F a meal, E the end. A server held up for a
# moment plays two steps it received late nearly together, so a sound of two
# steps' energy is SS. The effects' own energies are 12 400, 57 600 and
# 624 000, but how loud the monitor hears them is the server's own (PipeWire
# 0.3 hears them twice as strong, 1.4 as played), and PulseAudio may drop
# the first milliseconds of a step, which leaves a quarter of it. So the
# recording sets the measure: most sounds of every game are steps, fewer
# than a quarter meals and the end, and a busy server may lose pieces of a
# step, so the sound at the upper quartile is taken for a whole step. The bounds, counted in steps, lie halfway
# between the classes on a logarithmic scale: a step 1, two 2, a meal 4.6,
# the end 50.
klaenge() {
  local gefunden schritt
  gefunden=$("$einsaetze" "${1:-$aufnahme}" 1 44100 100)
  [ -n "$gefunden" ] || return 0
  schritt=$(awk '{ print $3 }' <<<"$gefunden" | sort -n | awk '{ e[NR] = $1 } END { print e[int((3 * NR + 3) / 4)] }')
  awk -v schritt="$schritt" '{
      n = $3 / schritt
      print $1, $2, $3, (n < 1.41 ? "S" : n < 3.05 ? "SS" : n < 15.3 ? "F" : "E")
    }' <<<"$gefunden"
}
# Whether the recording holds any sound yet, however short the ticks.
klang_begonnen() { [ -n "$("$einsaetze" "$aufnahme" 1 44100 20)" ]; }
folge() { klaenge "$@" | awk '{ printf "%s", $4 } END { print "" }'; }
mindestens_klaenge() { [ "$(klaenge | wc -l)" -ge "$1" ]; }
folge_ist() { [ "$(folge)" = "$1" ]; }
folge_endet() { [[ "$(folge)" == *E ]]; }
# The sounds keep the tick of $1 ms, from the recording's millisecond $2 on
# (a server that has just started settles for a moment): the time from one
# sound to the next is the tick within 50 ms in the middle, and more than
# 150 ms off in no more than a fifth of them (or two). A busy machine may hold
# the whole game up now and then, which stretches one of these times, or hold
# one sound back, which stretches one and shortens the next; sounds that come
# late or bunched up by the engine move the middle or many.
im_takt() {
  local abstaende mitte
  abstaende=$(klaenge | awk -v ab="${2:-0}" '$1 >= ab { if (vorher != "") print $1 - vorher; vorher = $1 }')
  [ -n "$abstaende" ] || return 1
  mitte=$(sort -n <<<"$abstaende" | awk '{ wert[NR] = $1 } END { print wert[int((NR + 1) / 2)] }')
  [ $((mitte - $1)) -le 50 ] && [ $(($1 - mitte)) -le 50 ] &&
    awk -v takt="$1" '$1 - takt > 150 || takt - $1 > 150 { aus++ } END { exit aus > 2 && aus * 5 > NR }' <<<"$abstaende"
}
# Whether $1 is how the game's end sounds: an end of the whole game, or one
# with a step gone, which a server that has just started may play so close
# to a meal that the two are one sound.
ist_spielende() {
  local i
  [[ "$ganzes_spiel" == *"$1" ]] && return 0
  for ((i = 0; i < ${#ganzes_spiel}; i++)); do
    [ "${ganzes_spiel:i:1}" = S ] && [[ "${ganzes_spiel:0:i}${ganzes_spiel:i+1}" == *"$1" ]] && return 0
  done
  return 1
}
# Whether the game was heard whole but for its last step, which came so late
# that it is heard within the end sound: the end then comes two ticks of $1 ms
# after the step before it. A server held up for a moment merges two late
# steps the same way, but an end with a step in it still sounds like the end.
letzter_schritt_im_ende() {
  [ "$(folge)" = "${ganzes_spiel%SE}E" ] &&
    klaenge | tail -2 | awk -v takt="$1" 'NR == 1 { schritt = $1 } END { exit !($1 - schritt > 2 * takt - 150) }'
}
# The sounds heard from the second on: the recording of a server that has
# just started may begin in the middle of the first.
folge_ab_zweitem() { folge | cut -c2-; }
# Waits until what the program played has reached the recording: its last
# sound, a second long, is over 1.5 s after the dialog opened.
warte_auf_den_nachklang() {
  local ende_bytes=$(($(aufnahme_bytes) + 3 * 44100))
  warte 10 aufnahme_mindestens "$ende_bytes" || fall_fehler "the recording does not grow"
}

fall_fehler() {
  local aufnahmen=""
  for datei in "$arbeit"/aufnahme-*.raw; do
    [ -f "$datei" ] && aufnahmen+="
$(basename "$datei"): $(folge "$datei") (onset ms, length ms, energy, kind:)
$(klaenge "$datei")"
  done
  fehler "$server, $fall: $*
Sounds in each recording:$aufnahmen"
}

# Starts the program and the first game of the level $1 with "Sound" $2;
# sets fenster to its main window.
fenster=
starte_spiel() {
  local stufe=$1 klang=$2
  : >"$arbeit/ausgabe"
  # The game keeps its level and "Sound" for the next start: each case starts
  # as on the first day.
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte_programm "$programm"
  warte 20 hauptfenster_offen || fall_fehler "no window after the start"
  fenster=$(hauptfenster)
  xdotool windowfocus --sync "$fenster"
  if [ "$klang" = aus ]; then waehle_im_menue o; fi
  if [ "$stufe" = profi ]; then waehle_im_menue t p; fi
  if [ "$ereignis" = spaet ]; then
    # The server comes 3 s after the program, however long it takes to start.
    warte_bis $(($(jetzt_ms) + 3000))
    starte_server
    nimm_auf nachher
  fi
  xdotool key F2
}

# Fails unless the game reaches its end, the high-score dialog, within
# `dauer` and 10 s more. How long it took is no measure of a hold-up: on a
# busy machine the keys, the game and finding the dialog all take their time.
# A game held up shows in the time between the sounds, and in a board that
# stands still while the server does.
endet() {
  local dauer=$1
  warte $((dauer / 1000 + 10)) bestenliste_offen || fall_fehler "the game does not reach the high-score list"
}

spiele_fall() {
  local stufe=$1 klang=$2 ereignis=$3

  aufnahme=
  server_umgebung
  [ "$ereignis" = spaet ] || { starte_server; nimm_auf vorher; }
  starte_spiel "$stufe" "$klang"

  case $ereignis in
    -)
      endet $anfaenger_ms
      warte_auf_den_nachklang
      if [ "$klang" = an ]; then
        warte 5 folge_endet || fall_fehler "the end is not heard"
        folge_ist "$ganzes_spiel" || letzter_schritt_im_ende 400 ||
          fall_fehler "heard \"$(folge)\" instead of \"$ganzes_spiel\""
        im_takt 400 || fall_fehler "the sounds do not keep the 400 ms tick"
        # Volume controls find the launcher entry and the icon by the ids
        # the voices carry.
        stimmen=$(pactl list sink-inputs)
        grep -q 'application.id = "io.github.wuxo.wuxo"' <<<"$stimmen" &&
          grep -q 'application.icon_name = "wuxo"' <<<"$stimmen" ||
          fall_fehler "the voices do not name the game's id and icon: $stimmen"
      else
        [ -z "$(folge)" ] || fall_fehler "heard \"$(folge)\" instead of nothing"
      fi
      ;;
    absturz)
      warte 20 mindestens_klaenge 5 || fall_fehler "no 5 sounds before the crash"
      # shellcheck disable=SC2046 # one argument a process
      kill -KILL $(server_pids) 2>/dev/null || true
      stoppe_server
      # The game goes on without a server. It is then held while the server
      # comes back, however long that takes on a busy machine, with most of
      # it still to play, and goes on once the program has found the server.
      brett_bewegt_sich "without a server" 1
      xdotool key p
      warte 10 brett_steht || fall_fehler "P does not pause the game"
      starte_server
      local zurueck_ms
      zurueck_ms=$(jetzt_ms)
      warte 10 stimmen_da || fall_fehler "the program does not find the new server"
      # A second, and the polling's own time on a busy machine, where one
      # look at the server can take half a second.
      local gefunden=$(($(jetzt_ms) - zurueck_ms))
      [ "$gefunden" -le 2000 ] || fall_fehler "the program found the new server only after $gefunden ms"
      nimm_auf nachher
      xdotool key p
      warte 30 bestenliste_offen || fall_fehler "the game does not reach the high-score list"
      warte_auf_den_nachklang
      # The rest of the game, tick for tick: a machine busy enough may have
      # left too little of it for a tick to be judged.
      warte 5 folge_endet || fall_fehler "the end is not heard after the restart"
      ist_spielende "$(folge)" || fall_fehler "heard \"$(folge)\", not an end of \"$ganzes_spiel\""
      [ "$(klaenge | wc -l)" -lt 3 ] || im_takt 400 ||
        fall_fehler "after the restart the sounds do not keep the 400 ms tick"
      ;;
    spaet)
      endet $anfaenger_ms
      warte_auf_den_nachklang
      warte 5 folge_endet || fall_fehler "the end is not heard"
      [ "$(klaenge | wc -l)" -ge 5 ] || fall_fehler "heard only \"$(folge)\""
      ist_spielende "$(folge_ab_zweitem)" ||
        fall_fehler "heard \"$(folge)\", not an end of \"$ganzes_spiel\""
      im_takt 400 1000 || fall_fehler "the sounds do not keep the 400 ms tick"
      ;;
    angehalten)
      warte 5 klang_begonnen || fall_fehler "no sound before the server is stopped"
      local angehalten_ms
      angehalten_ms=$(jetzt_ms)
      # shellcheck disable=SC2046 # one argument a process
      kill -STOP $(server_pids)
      # The board goes on moving for the 5 s the server is stopped, or until
      # the game is over: a second without a change is more than ten ticks.
      local vorher bild seit
      vorher=$(brettbild)
      seit=$(jetzt_ms)
      while [ "$(jetzt_ms)" -lt $((angehalten_ms + 5000)) ] && ! bestenliste_offen; do
        bild=$(brettbild)
        if [ "$bild" != "$vorher" ]; then
          vorher=$bild
          seit=$(jetzt_ms)
        elif [ $(($(jetzt_ms) - seit)) -gt 1000 ] && ! bestenliste_offen; then
          fall_fehler "while the server is stopped: the board stands still"
        fi
      done
      warte_bis $((angehalten_ms + 5000))
      # shellcheck disable=SC2046
      kill -CONT $(server_pids)
      endet $profi_ms
      ;;
  esac
  if [ "$(wc -l <"$arbeit/ausgabe")" -gt 2 ]; then
    fall_fehler "the program keeps printing"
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
