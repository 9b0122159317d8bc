#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays rounds of the built program on a real X server, as a player would:
# start, F2, run into the right edge, type a name with German letters, Enter,
# and find the name in the list after a second start. Then the system ends
# runs while the name is being typed or another window is open.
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
liste_offen() { mindestens 1 "$titel" && mindestens 1 Bestenliste; }
liste="$XDG_CONFIG_HOME/Wuxo/Wuxo.conf"
spiele_bis_zur_liste() {
  xdotool key F2
  warte 30 liste_offen || fehler "the high-score list does not appear beside \"$titel\""
}

fall_runde() {
  starte
  spiele_bis_zur_liste
  name="Jörg Weiß"
  xdotool type --delay 40 "$name"
  xdotool key Return
  warte 10 hoechstens 0 Bestenliste || fehler "Enter does not close the high-score list"
  grep -qx "Name1=$name" "$liste" || fehler "name missing in $liste: $(cat "$liste")"
  grep -qx "Score1=$laenge" "$liste" || fehler "length missing in $liste"
  beende

  # The second start shows the name in the list: the name box of rank 1 holds
  # dark text, the one of rank 2 is empty.
  starte
  xdotool key alt+d b
  warte 10 dialoge 1 || fehler "\"Bestenliste\" opens no dialog"
  dialog=$(fenster_der_art DIALOG | head -1)
  [ "$(xdotool getwindowname "$dialog")" = Bestenliste ] ||
    fehler "the dialog is called \"$(xdotool getwindowname "$dialog")\""
  dunkel() { miss_fenster "$dialog" -crop "$1" -colorspace Gray -threshold 25% -negate -format '%[fx:mean]'; }
  rang1_beschrieben() { awk -v a="$(dunkel 300x20+82+98)" 'BEGIN { exit !(a > 0.01) }'; }
  warte 10 rang1_beschrieben || fehler "after the restart the name is not at rank 1"
  rang2=$(dunkel 300x20+82+122)
  awk -v b="$rang2" 'BEGIN { exit !(b == 0) }' || fehler "rank 2 is not empty (dark share $rang2)"
  xdotool key Escape
  warte 10 hoechstens 0 Bestenliste || fehler "Esc does not close the high-score list"
  beende
}

# The program's dialogs (list, question, message, About) are exactly $1.
dialoge() { [ "$(fenster_der_art DIALOG | wc -l)" -eq "$1" ]; }
menue_offen() { [ -n "$(offenes_menue)" ]; }
anderes_menue_offen() { [ -n "$(offenes_menue)" ] && [ "$(offenes_menue)" != "$1" ]; }
hilfe_offen() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo – Hilfe$' >/dev/null 2>&1; }

# The system ends the run with the signal $1 (logout or `kill`: TERM; Ctrl+C
# in the terminal: INT; the terminal closed: HUP) while $2 is open. The
# program ends well all the same and frees its copy's number and the list's
# lock; a score that waits for its name is kept with the name typed so far
# ($3), an empty one if nothing is typed yet.
fall_signal() {
  local signal=$1 offen=$2 getippt=$3
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
  starte
  case $offen in
    Namensfeld|Frage)
      spiele_bis_zur_liste
      [ -z "$getippt" ] || xdotool type --delay 40 "$getippt"
      # The question is asked only once the letters typed before its key
      # are in the name box: a signal would overtake them.
      xdotool key alt+l
      warte 10 dialoge 2 || fehler "\"Löschen\" does not ask"
      if [ "$offen" = Namensfeld ]; then
        xdotool key Escape
        warte 10 dialoge 1 || fehler "Esc does not close the question"
      fi
      ;;
    Info)
      # "Datei", then the menu "?" beside it, and its "Info".
      xdotool key alt+d
      warte 10 menue_offen || fehler "Alt+D opens no menu"
      local datei
      datei=$(offenes_menue)
      xdotool key Right
      warte 10 anderes_menue_offen "$datei" || fehler "Right does not lead to the menu \"?\""
      xdotool key n
      warte 10 dialoge 1 || fehler "\"Info\" opens no dialog"
      ;;
    Hilfe)
      xdotool key F1
      warte 10 hilfe_offen || fehler "F1 opens no help"
      ;;
    Warnung)
      # A list that cannot be read: the list opens with a message.
      mkdir -p "$liste"
      xdotool key alt+d b
      warte 10 dialoge 2 || fehler "an unreadable list gives no message"
      ;;
  esac
  kill -"$signal" "$spiel_pid"
  warte_auf_ende "$signal with $offen open does not end the program"
  [ ! -e "$XDG_RUNTIME_DIR/wuxo-0.lock" ] || fehler "the copy ended by $signal leaves its number's lock behind"
  [ ! -e "$liste.lock" ] || fehler "the copy ended by $signal leaves the list's lock behind"
  case $offen in
    Namensfeld|Frage)
      grep -qx "Name1=$getippt" "$liste" || fehler "after $signal the name \"$getippt\" is not at rank 1: $(cat "$liste")"
      grep -qx "Score1=$laenge" "$liste" || fehler "after $signal the length is not at rank 1: $(cat "$liste")"
      ;;
  esac
}

fall_runde; echo "ok: a round, the name kept"
fall_signal TERM Namensfeld "Jö"; echo "ok: SIGTERM while the name is typed"
fall_signal HUP Namensfeld ""; echo "ok: SIGHUP before a name is typed"
fall_signal INT Frage "Ann"; echo "ok: SIGINT while \"Löschen\" asks"
fall_signal TERM Info ""; echo "ok: SIGTERM with the About box open"
fall_signal TERM Hilfe ""; echo "ok: SIGTERM with the help open"
fall_signal TERM Warnung ""; echo "ok: SIGTERM with a message open"
echo "7 passed, 0 failed"
