#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program among things a hostile or damaged system leaves for it:
# a remembered window far larger than any screen, a help page whose picture
# is a pipe or a device. It opens, stays small and ends when it is told to.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

# Far above what the program needs, far below what flooding costs; the
# sanitizer build needs a few hundred megabytes of its own.
hoechster_speicher_kib=$((1024 * 1024))

speicher_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$spiel_pid/status" 2>/dev/null || echo 0; }

# Waits up to $1 seconds for the command in the remaining arguments, and
# fails at once when the program grows past the bound meanwhile.
warte_klein() {
  local sekunden=$1; shift
  for _ in $(seq $((sekunden * 10))); do
    [ "$(speicher_kib)" -le "$hoechster_speicher_kib" ] || fehler "the program takes $(speicher_kib) KiB"
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

hauptfenster() {
  xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo' 2>/dev/null | head -1
}
hat_hauptfenster() { [ -n "$(hauptfenster)" ]; }
hilfe_offen() { xdotool search --onlyvisible --all --pid "$spiel_pid" --name '^Wuxo – Hilfe$' >/dev/null 2>&1; }

# "X Y BREITE HÖHE" of the window $1.
lage() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '{ w[$1] = $2 } END { print w["X"], w["Y"], w["WIDTH"], w["HEIGHT"] }'
}

# Ends the program with SIGTERM, as a logout does.
beende_mit_sigterm() {
  kill -TERM "$spiel_pid"
  warte_auf_ende "SIGTERM does not end the program"
}

# The settings file with the record of a window that stood at the edges
# $1 $2 $3 $4 (left, top, right, bottom), in the layout of
# QWidget::saveGeometry and written as QSettings writes bytes, one escape a
# byte.
merke_fenster() {
  mkdir -p "$XDG_CONFIG_HOME/Wuxo"
  python3 - "$@" >"$XDG_CONFIG_HOME/Wuxo/Wuxo.conf" <<'PYTHON'
import struct, sys
kanten = struct.pack(">4i", *map(int, sys.argv[1:5]))
aufzeichnung = struct.pack(">IHH", 0x1D9D0CB, 3, 0) + kanten + kanten + struct.pack(">iBBi", 0, 0, 0, 1280) + kanten
print("[Einstellungen]")
print("Fenster=@ByteArray(" + "".join("\\x%02x" % b for b in aufzeichnung) + ")")
PYTHON
}

# A window of 100000 × 100000 remembered around the middle of the screen
# opens on the screen, and the program stays small.
fall_riesiges_fenster() {
  merke_fenster -49360 -49488 50639 50511
  starte_programm "$programm"
  warte_klein 20 hat_hauptfenster || fehler "no main window after the start"
  local x y breite hoehe
  read -r x y breite hoehe <<<"$(lage "$(hauptfenster)")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + breite)) -le 1280 ] && [ $((y + hoehe)) -le 1024 ] ||
    fehler "the window stands at $x $y ${breite}x$hoehe on a screen of 1280x1024"
  beende_mit_sigterm
  rm -rf "$XDG_CONFIG_HOME/Wuxo"
}

# The program in a folder of its own whose help page shows the picture $1:
# F1 shows the help window, the program stays small and ends on SIGTERM.
fall_hilfebild() {
  local ordner="$arbeit/spiel" datei seite
  rm -rf "$ordner"
  mkdir "$ordner"
  cp "$(realpath "$programm")" "$ordner/"
  for datei in "$(dirname "$(realpath "$programm")")"/*; do
    [ -e "$ordner/$(basename "$datei")" ] || ln -s "$datei" "$ordner/"
  done
  mkfifo "$ordner/rohr.png"
  for seite in WUXO.HTML WUXO-EN.HTML; do
    rm -f "$ordner/$seite"
    printf '<html><head><meta charset="utf-8"><title>Wuxo – Hilfe</title></head>
<body><h1>Spielregeln</h1><p><img src="%s"></p></body></html>\n' "$1" >"$ordner/$seite"
  done
  starte_programm "$ordner/$(basename "$programm")"
  warte_klein 20 hat_hauptfenster || fehler "no main window after the start"
  xdotool windowfocus --sync "$(hauptfenster)"
  xdotool key F1
  warte_klein 10 hilfe_offen || fehler "F1 shows no help with the picture $1"
  beende_mit_sigterm
}

starte_xvfb 1280x1024x24
fall_riesiges_fenster; echo "ok: a window of 100000 x 100000 fits the screen"
fall_hilfebild rohr.png; echo "ok: help with a pipe for a picture"
fall_hilfebild file:///dev/zero; echo "ok: help with /dev/zero for a picture"
echo "3 passed, 0 failed"
