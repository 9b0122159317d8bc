#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program under a window manager, as on a desktop: a running game
# that the player minimizes pauses, stays paused when the window comes back,
# and goes on only at F3.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"
brauche openbox
verwalter_pid=
trap 'aufraeumen; [ -z "$verwalter_pid" ] || kill "$verwalter_pid" 2>/dev/null || true' EXIT

hauptfenster() { fenster_der_art NORMAL | head -1; }
hat_hauptfenster() { [ -n "$(hauptfenster)" ]; }
verwaltet() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The window is iconified: the manager has taken it off the screen.
unsichtbar() { xwininfo -id "$fenster" | grep -q 'Map State: IsUnMapped'; }

starte_xvfb 1920x1080x24
openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
verwalter_pid=$!
warte 20 verwaltet || fehler "openbox does not take the screen: $(cat "$arbeit/openbox.log")"
starte_programm "$programm"
warte 20 hat_hauptfenster || fehler "no main window after the start"
fenster=$(hauptfenster)
read -r breite hoehe < <(xwininfo -id "$fenster" | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b, h }')
# The top row of the board, clear of the menu bar, where the snake of the
# first beginner board runs.
brett="${breite}x$((hoehe / 20))+0+$((hoehe / 20))"

xdotool windowactivate --sync "$fenster"
spiele_an
xdotool windowminimize --sync "$fenster"
weg_ms=$(date +%s%3N)
warte 10 unsichtbar || fehler "the window manager does not minimize the window"
# Minimized for 1.2 s, longer than three ticks of the beginner level.
bis_vergangen 1200 "$weg_ms"
xdotool windowactivate --sync "$fenster"
warte 10 bash -c "! xwininfo -id $fenster | grep -q IsUnMapped" || fehler "the window does not come back"
# The board is drawn again once the window is back, and then stands; a game
# that ran on would have crashed by then, and its list would be open.
warte 10 steht || fehler "the game goes on by itself when the window comes back"
[ -z "$(fenster_der_art DIALOG)" ] || fehler "the game ran on to its end while the window was minimized"
xdotool key F3
merke_brett angehalten
warte 10 bewegt angehalten || fehler "F3 does not continue the paused game"
echo "ok: paused while minimized, on again at F3"
echo "1 passed, 0 failed"
