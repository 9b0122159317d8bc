#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a round of the built program on a real X server, as a player would:
# start, F2, run into the right edge, type a name with German letters, Enter,
# and find the name in the list after a second start.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

fenster_mit_titel() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name "^$1\$" 2>/dev/null | wc -l; }
mindestens() { [ "$(fenster_mit_titel "$2")" -ge "$1" ]; }
hoechstens() { [ "$(fenster_mit_titel "$2")" -le "$1" ]; }

starte_xvfb 1280x1024x24

# Without a window manager nothing gives the focus back to the main window
# when a dialog closes: the script does.
fokussiere_hauptfenster() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo' | head -1)"
}

starte() {
  starte_programm "$programm"
  warte 20 mindestens 1 Wuxo || fehler "no window \"Wuxo\" after the start"
  fokussiere_hauptfenster
}

beende() {
  fokussiere_hauptfenster
  xdotool key F4
  warte_auf_ende "F4 does not end the program"
}

# The first beginner board is the same at every start: without a key the snake
# plays the golden game "Geradeaus" along the top row and off the board.
laenge=$(awk '$1 == "Partie:" { partie = $2 } partie == "Geradeaus" && $1 == "Laenge:" { print $2 }' \
  "$(dirname "$0")/../game/partien.txt")
[ -n "$laenge" ] || fehler "no length for the game \"Geradeaus\""
titel="Wuxo $laenge Meter lang"
starte
xdotool key F2
warte 30 mindestens 2 "$titel" || fehler "the high-score list does not appear with \"$titel\""
name="Jörg Weiß"
xdotool type --delay 40 "$name"
xdotool key Return
warte 10 hoechstens 1 "$titel" || fehler "Enter does not close the high-score list"
liste="$XDG_CONFIG_HOME/Wuxo/Wuxo.conf"
grep -qx "Name1=$name" "$liste" || fehler "name missing in $liste: $(cat "$liste")"
grep -qx "Score1=$laenge" "$liste" || fehler "length missing in $liste"
beende

# The second start shows the name in the list: the name box of rank 1 holds
# dark text, the one of rank 2 is empty.
starte
xdotool key alt+d b
hat_dialog() { [ -n "$(fenster_der_art DIALOG)" ]; }
warte 10 hat_dialog || fehler "\"Bestenliste\" opens no dialog"
dialog=$(fenster_der_art DIALOG | head -1)
[ "$(xdotool getwindowname "$dialog")" = Wuxo ] || fehler "the dialog is called \"$(xdotool getwindowname "$dialog")\""
dunkel() { miss_fenster "$dialog" -crop "$1" -colorspace Gray -threshold 25% -negate -format '%[fx:mean]'; }
rang1_beschrieben() { awk -v a="$(dunkel 300x20+82+50)" 'BEGIN { exit !(a > 0.01) }'; }
warte 10 rang1_beschrieben || fehler "after the restart the name is not at rank 1"
rang2=$(dunkel 300x20+82+74)
awk -v b="$rang2" 'BEGIN { exit !(b == 0) }' || fehler "rank 2 is not empty (dark share $rang2)"
xdotool key Escape
warte 10 hoechstens 1 Wuxo || fehler "Esc does not close the high-score list"
beende
echo "1 passed, 0 failed"
