#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a 4K screen as a player meets it: the first window
# fits the screen, and a running game pauses while another program has the
# focus or the window is minimized, and goes on only at F3.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"
anderer_pid=
trap 'aufraeumen; [ -z "$anderer_pid" ] || kill -KILL "$anderer_pid" 2>/dev/null || true' EXIT

# "X Y BREITE HÖHE" of the window $1.
lage() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '{ w[$1] = $2 } END { print w["X"], w["Y"], w["WIDTH"], w["HEIGHT"] }'
}
hauptfenster() { fenster_der_art NORMAL | head -1; }
hat_hauptfenster() { [ -n "$(hauptfenster)" ]; }

starte_xvfb 3840x2160x24
starte_programm "$programm"
warte 20 hat_hauptfenster || fehler "no main window after the start"
fenster=$(hauptfenster)

# Nothing is remembered: at least a third of the screen's width, wholly on it.
read -r x y breite hoehe <<<"$(lage "$fenster")"
[ "$breite" -ge 1280 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + breite)) -le 3840 ] &&
  [ $((y + hoehe)) -le 2160 ] || fehler "the first window stands at $x $y ${breite}x$hoehe on 3840x2160"
echo "ok: first window ${breite}x$hoehe at $x $y"
# The top row of the board, clear of the menu bar, where the snake of the
# first beginner board runs: a sixteenth of the board's height.
brett="${breite}x$((hoehe / 20))+0+$((hoehe / 20))"

# Another program takes the focus: here a second copy of the game, which is
# a program of its own to the first. It is there before the game starts, so
# that the first beginner board, which the snake leaves after 22 ticks of
# 0.4 s, is still being played when the focus goes.
erster_pid=$spiel_pid
starte_programm "$programm"
anderer_pid=$spiel_pid
spiel_pid=$erster_pid
warte 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --pid $anderer_pid 2>/dev/null)\" ]" ||
  fehler "the second copy shows no window"
anderes=$(xdotool search --onlyvisible --pid "$anderer_pid" | head -1)
# Out of the way, so that pictures of the first window show its board.
xdotool windowsize --sync "$anderes" 400 300 windowmove --sync "$anderes" 0 0

xdotool windowfocus --sync "$fenster"
spiele_an
xdotool windowfocus --sync "$anderes"
weg_ms=$(date +%s%3N)
warte 10 steht || fehler "the game does not pause while another program has the focus"
[ -z "$(fenster_der_art DIALOG)" ] || fehler "the game was over before the focus went"
# Still standing 1.2 s after the focus went, and after it has come back.
merke_brett angehalten
bis_vergangen 1200 "$weg_ms"
! bewegt angehalten || fehler "the board moves 1.2 s after the focus went"
xdotool windowfocus --sync "$fenster"
steht || fehler "the game goes on by itself when the focus comes back"
xdotool key F3
warte 10 bewegt angehalten || fehler "F3 does not continue the paused game"
echo "ok: paused while another program has the focus, on again at F3"
kill "$anderer_pid"
wait "$anderer_pid" 2>/dev/null || true
echo "2 passed, 0 failed"
