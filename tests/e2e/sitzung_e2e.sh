#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program in a desktop session of its own ($2, a small session
# manager) on a real X server. A desktop that logs out first asks its
# programs to keep what they keep, and only then ends them, or kills those
# that do not go: the window's place and a score whose name is being typed
# are kept at that request already.
set -euo pipefail

programm=$1
verwalter=$2
source "$(dirname "$0")/../xsitzung.sh"

# The session ends with its input; its messages go with the program's.
beende_sitzung() {
  [ -n "${VERWALTER_PID:-}" ] || return 0
  local pid=$VERWALTER_PID eingabe=${VERWALTER[1]:-}
  [ -z "$eingabe" ] || exec {eingabe}>&-
  warte 10 bash -c "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null || true
}
trap 'aufraeumen; beende_sitzung' EXIT

starte_xvfb 1280x1024x24
# No ICE authority of the player's desktop counts here.
export ICEAUTHORITY="$arbeit/iceauthority"
coproc VERWALTER { exec "$verwalter" 2>>"$arbeit/ausgabe"; }
IFS= read -r -t 20 -u "${VERWALTER[0]}" adresse || fehler "the session manager does not start"
[[ $adresse == SESSION_MANAGER=?* ]] || fehler "the session manager says \"$adresse\" instead of its address"
export "${adresse?}"

# Waits up to $1 seconds until the session manager says $2.
hoere() {
  local zeile
  while IFS= read -r -t "$1" -u "${VERWALTER[0]}" zeile; do
    [ "$zeile" = "$2" ] && return 0
  done
  return 1
}
sage() { echo "$1" >&"${VERWALTER[1]}"; }

laenge=$(awk '$1 == "Partie:" { partie = $2 } partie == "Geradeaus" && $1 == "Laenge:" { print $2 }' \
  "$(dirname "$0")/../game/partien.txt")
[ -n "$laenge" ] || fehler "no length for the game \"Geradeaus\""
titel="Wuxo $laenge Meter lang"
liste="$XDG_CONFIG_HOME/Wuxo/Wuxo.conf"

hauptfenster() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo' 2>/dev/null | head -1; }
hat_hauptfenster() { [ -n "$(hauptfenster)" ]; }
dialoge() { [ "$(fenster_der_art DIALOG | wc -l)" -eq "$1" ]; }
lage() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '{ w[$1] = $2 } END { print w["X"], w["Y"], w["WIDTH"], w["HEIGHT"] }'
}

# Starts the program, which joins the session, and waits for its window.
starte() {
  starte_programm "$programm"
  hoere 20 angemeldet || fehler "the program does not join the session"
  warte 20 hat_hauptfenster || fehler "no main window after the start"
}

# The window put at "X Y WIDTH HEIGHT" ($1), the first game played to its
# end, and the beginning of a name ($2) typed into the list.
spiele_und_tippe() {
  # shellcheck disable=SC2086
  set -- $1 "$2"
  xdotool windowsize --sync "$(hauptfenster)" "$3" "$4" windowmove --sync "$(hauptfenster)" "$1" "$2"
  xdotool windowfocus --sync "$(hauptfenster)"
  xdotool key F2
  warte 30 bash -c "xdotool search --onlyvisible --all --pid $spiel_pid --name '^$titel\$' &&
    xdotool search --onlyvisible --all --pid $spiel_pid --name '^Bestenliste\$'" >/dev/null ||
    fehler "the high-score list does not appear beside \"$titel\""
  xdotool type --delay 40 "$5"
  # The question is asked only once the letters typed before its key are
  # in the name box: the session's message would overtake them.
  xdotool key alt+l
  warte 10 dialoge 2 || fehler "\"Löschen\" does not ask"
  xdotool key Escape
  warte 10 dialoge 1 || fehler "Esc does not close the question"
}

# The logout's request to save, answered before anything ends the program:
# the entry is in the list with the name typed so far, once.
logge_aus() {
  sage abmelden
  hoere 30 "gesichert 1" || fehler "the program does not answer the logout's request to save"
  grep -qx "Name1=$1" "$liste" || fehler "at the logout the name \"$1\" is not at rank 1: $(cat "$liste")"
  grep -qx "Score1=$laenge" "$liste" || fehler "at the logout the length is not at rank 1: $(cat "$liste")"
  grep -qx "Score2=0" "$liste" || fehler "at the logout the entry is not alone in the list: $(cat "$liste")"
}

# A desktop that finds the program still there after the logout kills it:
# the window opens again where the player left it.
fall_getoetet() {
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte
  spiele_und_tippe "300 200 640 480" "Jö"
  logge_aus "Jö"
  kill -KILL "$spiel_pid"
  wait "$spiel_pid" 2>/dev/null || true
  starte
  [ "$(lage "$(hauptfenster)")" = "300 200 640 480" ] ||
    fehler "after the logout the window stands at $(lage "$(hauptfenster)") instead of 300 200 640 480"
  sage beenden
  warte_auf_ende "the session's end does not end the program"
}

# The session tells the program to end after the logout: it ends well,
# without a second entry, and leaves no lock.
fall_beendet() {
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte
  spiele_und_tippe "400 300 600 450" "Ann"
  logge_aus "Ann"
  sage beenden
  warte_auf_ende "the session's end does not end the program"
  hoere 10 getrennt || fehler "the program does not leave the session"
  grep -qx "Score2=0" "$liste" || fehler "at the end the entry is in the list twice: $(cat "$liste")"
  [ ! -e "$XDG_RUNTIME_DIR/wuxo-0.lock" ] || fehler "the program leaves its number's lock behind"
  [ ! -e "$liste.lock" ] || fehler "the program leaves the list's lock behind"
}

fall_getoetet; echo "ok: window and name kept at the logout, the program killed"
fall_beendet; echo "ok: the session ends the program after the logout"
echo "2 passed, 0 failed"
