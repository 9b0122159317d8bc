#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A game that enters the list is watched again in the built program on a
# real X server: from the list's "Ansehen" at the game's pace, then with
# --replay at twice and four times the pace. Each replay must end on the
# board the game ended on, to the pixel, whatever keys are pressed while it
# runs, and leave the list as it was. Set WUXO_BILDER to a folder to keep
# the screenshots.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"
brauche compare

starte_xvfb 1280x1024x24

hauptfenster() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo' 2>/dev/null | head -1; }
fokussiere_hauptfenster() { xdotool windowfocus --sync "$(hauptfenster)"; }
dialoge() { [ "$(fenster_der_art DIALOG | wc -l)" -eq "$1" ]; }
menue_offen() { [ -n "$(offenes_menue)" ]; }
hat_hauptfenster() { [ -n "$(hauptfenster)" ]; }

starte() {
  starte_programm "$programm" "$@"
  warte 20 hat_hauptfenster || fehler "no window \"Wuxo\" after the start"
  fokussiere_hauptfenster
}

beende() {
  fokussiere_hauptfenster
  xdotool key F4
  warte_auf_ende "F4 does not end the program"
}

# The window without its status line, which says what is on the board and so
# differs between the game and its replay: the board and the menu bar above
# it. The line is a label of one text line, far less than 60 pixels high.
brett_bild() {
  import -window "$(hauptfenster)" "$arbeit/ganz.png" &&
    convert "$arbeit/ganz.png" -gravity South -chop 0x60 +repage "$1"
}

bewahre() { [ -z "${WUXO_BILDER:-}" ] || cp "$1" "$WUXO_BILDER/$2.png"; }

# Whether the board shows the game's last board now; the number of pixels
# that differ is left in $arbeit/abweichung.
zeigt_endbrett() {
  brett_bild "$arbeit/jetzt.png" || return 1
  local abweichung
  abweichung=$(compare -metric AE "$arbeit/spiel.png" "$arbeit/jetzt.png" null: 2>&1) || true
  echo "$abweichung" >"$arbeit/abweichung"
  [ "$abweichung" = 0 ]
}

# Waits for the replay to reach the game's last board. A replay that ends
# elsewhere never gets there.
erwarte_endbrett() {
  warte 90 zeigt_endbrett ||
    fehler "$1 does not end on the game's board: $(cat "$arbeit/abweichung") pixels differ"
  bewahre "$arbeit/jetzt.png" "$2"
}

# The first beginner board is the same at every start: without a key the snake
# plays the golden game "Geradeaus" along the top row and off the board.
laenge=$(awk '$1 == "Partie:" { partie = $2 } partie == "Geradeaus" && $1 == "Laenge:" { print $2 }' \
  "$(dirname "$0")/../game/partien.txt")
[ -n "$laenge" ] || fehler "no length for the game \"Geradeaus\""
liste="$XDG_CONFIG_HOME/Wuxo/Wuxo.conf"
ablage="$XDG_DATA_HOME/Wuxo/replays"

# The game, named in the list.
starte
xdotool key F2
warte 30 dialoge 1 || fehler "the high-score list does not appear after the game"
xdotool type --delay 40 "Eva"
xdotool key Return
warte 10 dialoge 0 || fehler "Enter does not close the high-score list"
grep -qx "Name1=Eva" "$liste" || fehler "name missing in $liste: $(cat "$liste")"
fokussiere_hauptfenster
brett_bild "$arbeit/spiel.png"
bewahre "$arbeit/spiel.png" spiel
# The file keeps the window's place beside the list, which changes on the way out.
nur_liste() { awk '/^\[/ { drin = ($0 == "[HitListe]") } drin && NF' "$liste"; }
nur_liste >"$arbeit/liste.vorher"

# Its replay lies beside the list and checks out at the listed length.
datei=$(ls "$ablage"/replay-*.wuxo-replay)
[ "$(wc -w <<<"$datei")" -eq 1 ] || fehler "not one replay in $ablage: $datei"
grep -qx "Replay1=$(basename "$datei")" "$liste" || fehler "the list does not name $datei: $(cat "$liste")"
geprueft=$("$programm" --check-replay "$datei" | tail -1)
[[ "$geprueft" == *" $laenge "* ]] || fehler "--check-replay says \"$geprueft\", not the length $laenge"
echo "ok: the game's replay is kept and checks out: $geprueft"

# At the game's pace from the list, with keys pressed that would have
# steered the game.
xdotool key alt+d b
warte 10 dialoge 1 || fehler "\"Bestenliste\" opens no dialog"
xdotool key alt+s
warte 10 menue_offen || fehler "\"Ansehen\" offers no entry"
xdotool key Down Return
warte 10 dialoge 0 || fehler "choosing the entry does not close the list"
fokussiere_hauptfenster
xdotool key Down Left Up
erwarte_endbrett "the replay at the game's pace" ansehen-1x
echo "ok: watched from the list at the game's pace"
beende

for tempo in 2 4; do
  starte --replay "$datei"
  xdotool key "$tempo" Down Left
  erwarte_endbrett "the replay at ${tempo} times the pace" "replay-${tempo}x"
  echo "ok: watched with --replay at ${tempo} times the pace"
  beende
done

nur_liste | cmp -s - "$arbeit/liste.vorher" ||
  fehler "watching changed the list: $(nur_liste | diff "$arbeit/liste.vorher" - || true)"
[ "$(ls "$ablage")" = "$(basename "$datei")" ] || fehler "watching changed the replays: $(ls "$ablage")"
echo "4 passed, 0 failed"
