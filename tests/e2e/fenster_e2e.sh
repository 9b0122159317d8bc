#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the built program's windows open on a real X server: copies side by
# side, the main window where the player left it (if its screen is still
# there, and also when the system ended the run), and the high-score list
# over the main window.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

# Every copy started here, for the clean-up; the last one is $spiel_pid.
kopien=()
beende_kopien() {
  local kopie
  for kopie in "${kopien[@]}"; do kill -KILL "$kopie" 2>/dev/null || true; done
}
trap 'aufraeumen; beende_kopien' EXIT

# With nothing remembered the window is two thirds as high as the first
# screen and stands in its middle.
erster_platz="195 171"

# The main window of the copy with the process $1, once it is shown.
hauptfenster_von() {
  local fenster
  for fenster in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$fenster" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "= _NET_WM_WINDOW_TYPE_NORMAL" && echo "$fenster"
  done | head -1
}
hat_hauptfenster() { [ -n "$(hauptfenster_von "$1")" ]; }

# "X Y BREITE HÖHE" of the window $1.
lage() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '{ w[$1] = $2 } END { print w["X"], w["Y"], w["WIDTH"], w["HEIGHT"] }'
}
ort() { lage "$1" | cut -d' ' -f1-2; }

# Starts a copy and waits for its main window: $spiel_pid and $fenster.
fenster=
starte_kopie() {
  starte_programm "$programm"
  kopien+=("$spiel_pid")
  warte 20 hat_hauptfenster "$spiel_pid" || fehler "no main window after the start"
  fenster=$(hauptfenster_von "$spiel_pid")
}

# Kills copies as a crash would; their parent, this script, collects them,
# as a desktop does.
toete() {
  local kopie
  for kopie in "$@"; do
    kill -KILL "$kopie"
    wait "$kopie" 2>/dev/null || true
  done
}

# Ends the copy $spiel_pid with F4, as the player does.
beende_mit_f4() {
  xdotool windowfocus --sync "$1"
  xdotool key F4
  warte_auf_ende "F4 does not end the program"
}

neu_wie_am_ersten_tag() { rm -rf "$XDG_CONFIG_HOME/Wuxo"; }

# Each copy opens a step of 30 pixels aside of the one before. A copy killed
# on the way leaves its lock behind, but the next copy takes its place at
# once instead of stepping further aside.
fall_kopien() {
  neu_wie_am_ersten_tag
  local erste zweite dritte vierte erster_pid
  starte_kopie; erste=$fenster; erster_pid=$spiel_pid
  starte_kopie; zweite=$fenster
  [ "$(ort "$erste")" = "$erster_platz" ] || fehler "the first copy stands at $(ort "$erste")"
  [ "$(ort "$zweite")" = "225 201" ] || fehler "the second copy stands at $(ort "$zweite"), not beside the first"
  [ -z "${BILDSCHIRMFOTO:-}" ] || import -window root "$BILDSCHIRMFOTO"
  toete "$spiel_pid"
  starte_kopie; dritte=$fenster
  [ "$(ort "$dritte")" = "225 201" ] ||
    fehler "after the second copy was killed, the next stands at $(ort "$dritte")"
  toete "$erster_pid" "$spiel_pid"
  starte_kopie; vierte=$fenster
  [ "$(ort "$vierte")" = "$erster_platz" ] ||
    fehler "after two copies were killed, the next stands at $(ort "$vierte")"
  beende_mit_f4 "$vierte"
}

# The window comes back where the player left it, with its size, as long as
# its screen is there; on one screen less it opens at the first place.
fall_fenster_gemerkt() {
  neu_wie_am_ersten_tag
  starte_kopie
  xdotool windowsize --sync "$fenster" 700 500 windowmove --sync "$fenster" 1500 300
  beende_mit_f4 "$fenster"
  [ ! -e "$XDG_RUNTIME_DIR/wuxo-0.lock" ] || fehler "the copy that ended leaves its lock behind"
  starte_kopie
  [ "$(lage "$fenster")" = "1500 300 700 500" ] ||
    fehler "after the restart the window stands at $(lage "$fenster") instead of 1500 300 700 500"
  beende_mit_f4 "$fenster"

  xrandr --delmonitor rechts >/dev/null
  starte_kopie
  [ "$(ort "$fenster")" = "$erster_platz" ] ||
    fehler "without the second screen the window stands at $(ort "$fenster")"
  beende_mit_f4 "$fenster"
}

# A run ended by the system keeps the window as one the player ends: logout
# or `kill` (SIGTERM), Ctrl+C in the terminal it was started from (SIGINT),
# that terminal closed (SIGHUP). The program ends well and frees its copy's
# number on the way.
fall_signal_beendet() {
  local signal=$1 lage_vorher=$2
  neu_wie_am_ersten_tag
  starte_kopie
  # shellcheck disable=SC2086
  set -- $lage_vorher
  xdotool windowsize --sync "$fenster" "$3" "$4" windowmove --sync "$fenster" "$1" "$2"
  # A signal overtakes the window system's events, a key does not: once the
  # program has answered a key, it has also seen the move before it. A player
  # does not log out within the same millisecond as moving the window.
  xdotool windowfocus --sync "$fenster"
  xdotool key alt+d b
  warte 10 dialog_offen || fehler "\"Bestenliste\" opens no dialog"
  xdotool key Escape
  warte 10 kein_dialog_offen || fehler "Esc does not close the high-score list"
  kill -"$signal" "$spiel_pid"
  warte_auf_ende "$signal does not end the program"
  [ ! -e "$XDG_RUNTIME_DIR/wuxo-0.lock" ] || fehler "the copy ended by $signal leaves its lock behind"
  starte_kopie
  [ "$(lage "$fenster")" = "$lage_vorher" ] ||
    fehler "after $signal the window stands at $(lage "$fenster") instead of $lage_vorher"
  beende_mit_f4 "$fenster"
}

# The high-score list opens over the middle of the main window, wherever the
# player has moved that. This server has no window manager, so Qt places the
# dialog for the frame one would draw around it: 10 pixels to the left and
# 40 higher than the middle, which leaves the dialog's title bar over it.
dialog_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }
kein_dialog_offen() { [ -z "$(fenster_der_art DIALOG)" ]; }
bestenliste_ueber() {
  local x=$1 y=$2 dialog fx fy fb fh dx dy db dh
  xdotool windowmove --sync "$fenster" "$x" "$y"
  xdotool windowfocus --sync "$fenster"
  xdotool key alt+d b
  warte 10 dialog_offen || fehler "\"Bestenliste\" opens no dialog"
  dialog=$(fenster_der_art DIALOG | head -1)
  read -r fx fy fb fh <<<"$(lage "$fenster")"
  read -r dx dy db dh <<<"$(lage "$dialog")"
  # Twice the distance between the middles, in whole pixels.
  local waagrecht=$(((2 * dx + db) - (2 * fx + fb))) senkrecht=$(((2 * dy + dh) - (2 * fy + fh)))
  [ "$waagrecht" -ge -24 ] && [ "$waagrecht" -le 4 ] && [ "$senkrecht" -ge -84 ] && [ "$senkrecht" -le 4 ] ||
    fehler "the high-score list stands at $dx $dy ${db}x$dh, the window at $fx $fy ${fb}x$fh"
  xdotool key Escape
  warte 10 kein_dialog_offen || fehler "Esc does not close the high-score list"
}
fall_bestenliste_mittig() {
  neu_wie_am_ersten_tag
  starte_kopie
  bestenliste_ueber 200 250
  bestenliste_ueber 1500 100
  beende_mit_f4 "$fenster"
}

# Two screens of 1280 × 1024 side by side, as one desktop.
starte_xvfb 2560x1024x24
xrandr --setmonitor links 1280/339x1024/271+0+0 screen >/dev/null
xrandr --setmonitor rechts 1280/339x1024/271+1280+0 none >/dev/null
fall_kopien; echo "ok: copies side by side"
fall_bestenliste_mittig; echo "ok: high-score list over the window"
fall_signal_beendet TERM "300 200 640 480"; echo "ok: window remembered after SIGTERM"
fall_signal_beendet INT "1400 250 600 450"; echo "ok: window remembered after SIGINT"
fall_signal_beendet HUP "200 400 700 500"; echo "ok: window remembered after SIGHUP"
fall_fenster_gemerkt; echo "ok: window remembered"
echo "6 passed, 0 failed"
