#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game's sound on a sound server of its own whose only output is
# a null sink, PulseAudio or PipeWire: how soon the sound engine is heard
# against `paplay` (bench_klang), and the CPU the game and the server use over
# a minute of "Profi" games with sound, next to the same games without.
#
#   bench/klang/messe_klang.sh BAUORDNER [pulseaudio|pipewire] [BENCHMARK-ARGUMENTE...]
#
# BAUORDNER must hold bin/bench_klang and bin/wuxo, built alike:
#   cmake --build --preset test --target bench_klang wuxo  (BAUORDNER build/test)
set -euo pipefail

bau=$(realpath "${1:?usage: $0 BAUORDNER [pulseaudio|pipewire] [BENCHMARK-ARGUMENTE...]}")
server=${2:-pulseaudio}
shift $(($# < 2 ? $# : 2))
hier=$(dirname "$(realpath "$0")")
source "$hier/../../tests/xsitzung.sh"
source "$hier/../../tests/pulsesitzung.sh"
source "$hier/../../tests/pipewiresitzung.sh"
# PulseAudio first: PipeWire's clean-up forgets the pid PulseAudio's needs.
trap 'status=$?; set +e; stoppe_pulseaudio; stoppe_pipewire; (exit $status); aufraeumen' EXIT

for programm in bench_klang wuxo; do
  [ -x "$bau/bin/$programm" ] || fehler "$bau/bin/$programm is missing: cmake --build $bau --target $programm"
done
starte_xvfb 1280x1024x24
case $server in
  pulseaudio) starte_pulseaudio; server_pids=("$pulse_pid") ;;
  pipewire) starte_pipewire; server_pids=("${pipewire_pids[@]}") ;;
  *) fehler "unknown sound server \"$server\"" ;;
esac

echo "Sound server: $server; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bau/bin/bench_klang" "$@"

# ---------------------------------------------------------------- CPU during "Profi" games

# The CPU time in nanoseconds of every thread of the processes given.
cpu_ns() {
  local pid
  for pid in "$@"; do cat "/proc/$pid/task/"*/schedstat 2>/dev/null; done | awk '{ summe += $1 } END { printf "%.0f\n", summe }'
}
jetzt_ms() { date +%s%3N; }
bestenliste_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }
keine_bestenliste() { ! bestenliste_offen; }

# Plays first "Profi" games, with "Sound" $1 (true or false), one after the
# other until they have run for $2 seconds together, and prints "GAME_NS
# SERVER_NS PLAYED_MS GAMES SOUND_NS SOUND_SWITCHES": the CPU time of the game
# and of the server's processes from each F2 to the end of that game, and the
# CPU time and context switches of the game's sound thread meanwhile.
miss_cpu() {
  local sound=$1 spielzeit_ms=$(($2 * 1000)) fenster faden spiel_ns=0 server_ns=0 gespielt_ms=0 spiele=0
  local klang_ns=0 klang_wechsel=0 s0 v0 t0 k0 w0
  # Level and "Sound" as a player left them.
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  mkdir -p "$XDG_CONFIG_HOME/Wuxo"
  printf '[Einstellungen]\nSpielstaerke=Profi\nSound=%s\n' "$sound" >"$XDG_CONFIG_HOME/Wuxo/Wuxo.conf"
  starte_programm "$bau/bin/wuxo"
  fenster=$(timeout 20 xdotool search --sync --onlyvisible --pid "$spiel_pid" --name '^Wuxo$' | head -1) ||
    fehler "no window after the start"
  # The sound server is looked for after the first frame; everything settles.
  warte 10 bash -c "pactl list short clients | grep -q wuxo" || fehler "the game does not reach the sound server"
  faden=$(dirname "$(grep -lx Wuxo-Klang "/proc/$spiel_pid/task/"*/comm)")
  wechsel() { awk '/ctxt_switches/ { summe += $2 } END { print summe }' "$faden/status"; }
  while [ "$gespielt_ms" -lt "$spielzeit_ms" ]; do
    xdotool windowfocus --sync "$fenster"
    s0=$(cpu_ns "$spiel_pid"); v0=$(cpu_ns "${server_pids[@]}"); t0=$(jetzt_ms)
    k0=$(cut -d' ' -f1 "$faden/schedstat"); w0=$(wechsel)
    xdotool key F2
    warte 30 bestenliste_offen || fehler "the game does not end"
    spiel_ns=$((spiel_ns + $(cpu_ns "$spiel_pid") - s0))
    server_ns=$((server_ns + $(cpu_ns "${server_pids[@]}") - v0))
    gespielt_ms=$((gespielt_ms + $(jetzt_ms) - t0))
    klang_ns=$((klang_ns + $(cut -d' ' -f1 "$faden/schedstat") - k0))
    klang_wechsel=$((klang_wechsel + $(wechsel) - w0))
    spiele=$((spiele + 1))
    xdotool key Escape
    warte 10 keine_bestenliste || fehler "Escape does not close the high-score list"
  done
  echo "$spiel_ns $server_ns $gespielt_ms $spiele $klang_ns $klang_wechsel"
  kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
}

spielzeit_s=60
echo
echo "CPU during first \"Profi\" games, $spielzeit_s s of play each way in two turns"
echo "(% of one core; the server: all its processes; the sound thread: its part"
echo "of the game's, and how often a second it wakes):"
printf "  %-12s %8s %10s %8s %14s %10s\n" "Sound" "Wuxo %" "server %" "games" "sound thread %" "wake-ups/s"
# The server on its own, for what it costs with no client at all.
v0=$(cpu_ns "${server_pids[@]}"); t0=$(jetzt_ms)
sleep 20
awk -v v="$(($(cpu_ns "${server_pids[@]}") - v0))" -v t="$(($(jetzt_ms) - t0))" \
  'BEGIN { printf "  %-12s %8s %10.2f %8s\n", "no game", "-", v / t / 1e4, "-" }'
# On and off by turns, so that a busy moment of the machine weighs on both.
for sound in true false true false; do
  miss_cpu "$sound" $((spielzeit_s / 2)) >>"$arbeit/messung-$sound"
done
for sound in true false; do
  awk -v name="$([ "$sound" = true ] && echo on || echo off)" \
    '{ s += $1; v += $2; t += $3; n += $4; k += $5; w += $6 }
     END { printf "  %-12s %8.2f %10.2f %8d %14.2f %10.1f\n", name, s / t / 1e4, v / t / 1e4, n, k / t / 1e4, w / t * 1e3 }' \
    "$arbeit/messung-$sound" | tee -a "$arbeit/cpu"
done
awk 'NR == 1 { an = $2 } NR == 2 { aus = $2 } END { printf "  %-12s %8.2f   (target: at most 1.3)\n", "on / off", an / aus }' "$arbeit/cpu"
echo "  (targets for the server with sound: PulseAudio at most 0.5 %, PipeWire at most 2 %)"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
