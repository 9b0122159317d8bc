#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard in the menus of the built program on a real X server: while a
# menu is open, or the menu bar was entered with Alt, the arrows move through
# the menus; once the menus are closed, the arrows steer the snake again.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

menue_offen() { [ -n "$(offenes_menue)" ]; }
anderes_menue_offen() { [ -n "$(offenes_menue)" ] && [ "$(offenes_menue)" != "$1" ]; }
dialog_offen() { [ -n "$(fenster_der_art DIALOG)" ]; }
kein_dialog_offen() { [ -z "$(fenster_der_art DIALOG)" ]; }
hilfe_offen() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo – Hilfe$' >/dev/null 2>&1; }
schliesse_hilfe() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo – Hilfe$' | head -1)"
  xdotool key Escape
  warte 10 bash -c "! xdotool search --onlyvisible --all --pid $spiel_pid --name '^Wuxo – Hilfe\$' >/dev/null 2>&1" ||
    fehler "Esc does not close the help"
}

starte_xvfb 1280x1024x24
starte_programm "$programm"
hauptfenster=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo$' | head -1) ||
  fehler "no window \"Wuxo\" after the start"
fokussiere_hauptfenster() { xdotool windowfocus --sync "$hauptfenster"; }
fokussiere_hauptfenster

# Alt+D opens "Datei"; Right goes on to "?", whose first item is "Hilfe".
xdotool key alt+d
warte 10 menue_offen || fehler "Alt+D opens no menu"
datei=$(offenes_menue)
xdotool key Right
warte 10 anderes_menue_offen "$datei" || fehler "Right in the open menu \"Datei\" does not lead to the menu \"?\""
xdotool key Return
warte 10 hilfe_offen || fehler "Enter in the menu \"?\" does not open the help"
schliesse_hilfe
fokussiere_hauptfenster

# Down moves from "Neues Spiel" past the disabled "Spiel anhalten" to
# "Bestenliste".
xdotool key alt+d
warte 10 menue_offen || fehler "Alt+D opens no menu"
xdotool key Down Return
warte 10 dialog_offen || fehler "Down and Enter in the menu \"Datei\" do not open the high-score list"
xdotool key Escape
warte 10 kein_dialog_offen || fehler "Esc does not close the high-score list"
fokussiere_hauptfenster

# Alt alone enters the menu bar: Right moves to "?", Down opens it.
xdotool key alt Right Down
warte 10 menue_offen || fehler "Alt, Right and Down open no menu"
xdotool key Return
warte 10 hilfe_offen || fehler "Alt, Right, Down and Enter do not open the help"
schliesse_hilfe
fokussiere_hauptfenster

# With every menu closed Up steers: the first move of the new game leaves the
# board at the top, before the snake could reach the first apple.
xdotool key Up F2
warte 10 dialog_offen || fehler "after Up and F2 the game does not end"
[ "$(xdotool getwindowname "$hauptfenster")" = Wuxo ] ||
  fehler "Up did not steer: the main window is called \"$(xdotool getwindowname "$hauptfenster")\""
xdotool key Escape
warte 10 kein_dialog_offen || fehler "Esc does not close the high-score list"
fokussiere_hauptfenster
xdotool key F4
warte_auf_ende "F4 does not end the program"
echo "1 passed, 0 failed"
