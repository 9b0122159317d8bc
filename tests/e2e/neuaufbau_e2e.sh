#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the built program shows of a running game on a real X server at a
# desktop scale of 150 %, where cell edges fall between logical pixels, is
# what it draws when it draws the whole board afresh: a game runs a few
# ticks and is paused, its window is taken as a picture, then made smaller
# and as large as before (which redraws the board from the game), and taken
# again. The two pictures must agree pixel for pixel.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

starte_xvfb 1920x1080x24
export QT_SCALE_FACTOR=1.5

fenster=
hat_hauptfenster() {
  fenster=$(fenster_der_art NORMAL | head -1)
  [ -n "$fenster" ]
}

# Takes the window as the picture $1. Uncompressed, two pictures are
# compared at once, which keeps the polling quick on a busy machine: a tick
# of the game lasts only 0.4 s.
foto() { import -window "$fenster" "$arbeit/$1.ppm"; }
gleich() { cmp -s "$arbeit/$1.ppm" "$arbeit/$2.ppm"; }
# How many pixels of the pictures $1 and $2 differ; "anders" when their
# sizes do.
unterschied() {
  local zahl
  zahl=$(compare -metric AE "$arbeit/$1.ppm" "$arbeit/$2.ppm" null: 2>&1) || true
  [[ "$zahl" =~ ^[0-9]+$ ]] && echo "$zahl" || echo anders
}

# The window's picture differs from $1, in a new picture "neu".
veraendert() { foto neu && ! gleich "$1" neu; }
# The window has held still for a second, longer than a beginner's tick:
# its picture is then "ruhig".
ruhig_seit_ms=
ruhig() {
  foto neu
  if [ -z "$ruhig_seit_ms" ] || ! gleich ruhig neu; then
    mv "$arbeit/neu.ppm" "$arbeit/ruhig.ppm"
    ruhig_seit_ms=$(date +%s%3N)
    return 1
  fi
  [ $(($(date +%s%3N) - ruhig_seit_ms)) -ge 1000 ]
}
warte_auf_ruhe() { ruhig_seit_ms=; warte "$@" ruhig; }

starte_programm "$programm"
warte 20 hat_hauptfenster || fehler "no main window after the start"
xdotool windowfocus --sync "$fenster"
read -r breite hoehe <<<"$(xdotool getwindowgeometry --shell "$fenster" |
  awk -F= '{ w[$1] = $2 } END { print w["WIDTH"], w["HEIGHT"] }')"
# The window's first size is 481 × 366 logical pixels.
[ "$breite" -ge 700 ] || fehler "the window is $breite pixels wide: the factor 1.5 does not take effect"

warte_auf_ruhe 20 || fehler "the first board does not settle"
cp "$arbeit/ruhig.ppm" "$arbeit/start.ppm"
# The first beginner board is the same at every start: the snake runs along
# the top row for 22 ticks of 0.4 s before it leaves the board. A few ticks
# in, with the snake on its way, the game is paused.
xdotool key F2
f2_ms=$(date +%s%3N)
warte 10 veraendert start || fehler "nothing moves after F2"
cp "$arbeit/neu.ppm" "$arbeit/schritt.ppm"
warte 10 veraendert schritt || fehler "the snake takes no second step"
xdotool key F3
f3_ms=$(date +%s%3N)
warte_auf_ruhe 10 || fehler "F3 does not pause the game"
[ -z "$(fenster_der_art DIALOG)" ] ||
  fehler "the game was over before F3 paused it $((f3_ms - f2_ms)) ms after F2"
cp "$arbeit/ruhig.ppm" "$arbeit/gespielt.ppm"

xdotool windowsize --sync "$fenster" $((breite - 97)) $((hoehe - 61))
warte 10 veraendert gespielt || fehler "the smaller window shows nothing new"
xdotool windowsize --sync "$fenster" "$breite" "$hoehe"
neu_aufgebaut() { foto neu && gleich gespielt neu; }
if ! warte 20 neu_aufgebaut; then
  [ -z "${BILDSCHIRMFOTO:-}" ] || convert "$arbeit/gespielt.ppm" "$BILDSCHIRMFOTO"
  fehler "the paused game and its redraw differ in" \
    "$(unterschied gespielt neu) pixels"
fi

# The game was paused, not over: it goes on.
xdotool key F3
warte 10 veraendert gespielt || fehler "after the second F3 the game does not go on"
echo "1 passed, 0 failed"
