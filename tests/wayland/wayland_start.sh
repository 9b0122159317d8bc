#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built program under a headless Wayland compositor with no X
# server anywhere, so only a native Wayland window can appear, and waits for
# the compositor's own screenshot to show the board drawn: the jungle's many
# colours and the red of the apples, at output scale 1 and 2.
set -euo pipefail

programm=$1
source "$(dirname "$0")/../xsitzung.sh"

weston_pid=
trap 'if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi; aufraeumen' EXIT

ausgaben() { echo "--- wuxo:"; cat "$arbeit/ausgabe" 2>/dev/null; echo "--- weston:"; tail -20 "$arbeit/weston.log"; }
scheitere() { fehler "$*"$'\n'"$(ausgaben)"; }

brauche weston convert
export XDG_RUNTIME_DIR="$arbeit/runtime" XDG_CONFIG_HOME="$arbeit/config" XDG_DATA_HOME="$arbeit/data"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset DISPLAY QT_QPA_PLATFORM

# A black desktop without panel, so everything else on the screenshot is
# the program's window.
cat >"$arbeit/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff000000
locking=false
animation=none
startup-animation=none
INI

# The window is as large as its 481 x 366 client area at least.
gezeichnet() {
  local skala=$1 bild breite hoehe farben rot
  bild=$(find "$arbeit/schuss" -name '*.png' | head -1)
  [ -n "$bild" ] || return 1
  read -r breite hoehe farben < <(convert "$bild" -trim -format '%w %h %k' info: 2>/dev/null)
  rot=$(convert "$bild" -trim -fuzz 20% -fill black +opaque '#d83020' -fill white -opaque '#d83020' -format '%[fx:mean]' info: 2>/dev/null)
  echo "$breite x $hoehe, $farben colours, red share $rot" >"$arbeit/befund"
  [ "$breite" -ge $((481 * skala)) ] && [ "$hoehe" -ge $((366 * skala)) ] && [ "$farben" -ge 5000 ] &&
    awk -v r="$rot" 'BEGIN { exit !(r > 0.01) }'
}

schiesse_und_pruefe() {
  rm -rf "$arbeit/schuss"; mkdir "$arbeit/schuss"
  (cd "$arbeit/schuss" && weston-screenshooter >/dev/null 2>&1) && gezeichnet "$1"
}

for skala in 1 2; do
  export WAYLAND_DISPLAY="wuxo-$skala"
  # The screenshooter answers only with --debug.
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --scale="$skala" \
    --config="$arbeit/weston.ini" --debug --socket="$WAYLAND_DISPLAY" >"$arbeit/weston.log" 2>&1 &
  weston_pid=$!
  warte 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || scheitere "weston does not start"

  "$programm" >"$arbeit/ausgabe" 2>&1 &
  spiel_pid=$!
  # Each look takes a screenshot and two measurements: bounded by the clock,
  # with room for a sanitizer build's start on a busy machine.
  frist=$((SECONDS + 60))
  until schiesse_und_pruefe "$skala"; do
    [ "$SECONDS" -lt "$frist" ] ||
      scheitere "no painted window at scale $skala: $(cat "$arbeit/befund" 2>/dev/null)"
    sleep 0.2
  done
  kill -0 "$spiel_pid" || scheitere "the program ended on its own"

  kill "$spiel_pid"; wait "$spiel_pid" 2>/dev/null || true
  spiel_pid=
  kill "$weston_pid"; wait "$weston_pid" 2>/dev/null || true
  weston_pid=
done
echo "1 passed, 0 failed"
