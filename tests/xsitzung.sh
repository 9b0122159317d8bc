# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the program on a virtual X server of their
# own: a work folder, clean-up on every way out, waiting, the server, and the
# program with everything needed to tell why it failed.

source "$(dirname "${BASH_SOURCE[0]}")/brauche.sh"

# xdotool matches and types titles and names like "Wuxo – Hilfe" or "Jörg"
# only in a UTF-8 locale; a fresh machine or a container may have none set.
# C.UTF-8 comes with libc-bin on every Debian system.
export LC_ALL=C.UTF-8

# Whatever the programs and tools here put in a temporary folder goes with
# the work folder.
arbeit=$(mktemp -d)
export TMPDIR=$arbeit
xvfb_pid=
spiel_pid=
spiel_datei=

# A failed run leaves only what is printed here: the program's output, how
# it ended, and for a crash the backtrace from its core file.
berichte() {
  echo "--- output of the program ---"
  cat "$arbeit/ausgabe" 2>/dev/null
  local status=0 kern
  if [ -n "$spiel_pid" ] && ! kill -0 "$spiel_pid" 2>/dev/null; then
    wait "$spiel_pid" || status=$?
    echo "--- the program ended with status $status ---"
  fi
  for kern in "$arbeit"/core*; do
    [ -f "$kern" ] || continue
    echo "--- backtrace from $(basename "$kern") ---"
    gdb -batch -nx -ex 'thread apply all bt' "$spiel_datei" "$kern" 2>&1 | grep -v '^\[New LWP'
  done
  if [ "$status" -gt 128 ] && ! [ -f "$kern" ]; then
    echo "--- no core dump: core_pattern is \"$(cat /proc/sys/kernel/core_pattern)\"," \
      "ulimit -c is $(ulimit -H -c) ---"
  fi
  # Each display number taken by another server costs two lines that only
  # say so.
  echo "--- output of Xvfb ---"
  grep -v 'server already running\|SocketCreateListener() failed' "$arbeit/xvfb.log" 2>/dev/null || true
}

# Ends a process of this script and waits until it is gone. The program
# ends on SIGTERM as if its window were closed and keeps the window's place
# in the work folder on the way out, so the folder goes only after it.
beende_und_warte() {
  kill "$1" 2>/dev/null || return 0
  warte 10 bash -c "! kill -0 $1 2>/dev/null" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

aufraeumen() {
  local status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || berichte >&2 || true
  [ -z "$spiel_pid" ] || beende_und_warte "$spiel_pid"
  [ -z "$xvfb_pid" ] || beende_und_warte "$xvfb_pid"
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler() { echo "FAILED: $*" >&2; exit 1; }

# Waits up to $1 seconds until the command in the remaining arguments succeeds.
warte() {
  local sekunden=$1; shift
  for _ in $(seq $((sekunden * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts Xvfb with the screen $1 (e.g. 1280x1024x24) and any further server
# arguments, and points the programs started afterwards at it, with settings,
# cache and runtime folders of their own inside the work folder. An X server resets
# when its last client leaves and refuses connections meanwhile; a program
# that connects then cannot start at all. The server here never resets, so
# that the brief connections of xdotool cannot leave it resetting.
# The server takes the first display number no other server on the machine
# holds and says which. It listens on the abstract socket alone, which is
# where clients look first: it leaves nothing in /tmp, and a server in
# another root on this machine holds its number there too. Only a server of
# the size asked for counts as ours.
starte_xvfb() {
  local bildschirm=$1; shift
  brauche Xvfb xdotool setxkbmap xprop xwininfo import convert identify
  Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp -nolisten unix -noreset "$@" \
    3>"$arbeit/display" 2>"$arbeit/xvfb.log" &
  xvfb_pid=$!
  warte 30 xvfb_nennt_display_oder_endete && [ -s "$arbeit/display" ] || fehler "Xvfb does not start"
  export DISPLAY=":$(cat "$arbeit/display")"
  local groesse=${bildschirm%x*}
  warte 30 zeigt_bildschirm "${groesse/x/ }" || fehler "no screen of $groesse on $DISPLAY"
  # Players here type German names. A German layout has the umlauts and ß on
  # keys of their own, so xdotool presses those; for a letter the layout lacks
  # it would map a spare key for a moment, and a program that reads the
  # keyboard map after the moment has passed gets no letter at all. The
  # layout is in place before any program starts and reads the map.
  setxkbmap -layout de || fehler "setxkbmap does not set the German keyboard layout"
  export XDG_CONFIG_HOME="$arbeit/config" XDG_CACHE_HOME="$arbeit/cache" XDG_RUNTIME_DIR="$arbeit/runtime"
  export XDG_DATA_HOME="$arbeit/data"
  mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
  # The program joins no desktop session the tests may be started from.
  unset QT_QPA_PLATFORM SESSION_MANAGER
}
xvfb_nennt_display_oder_endete() { [ -s "$arbeit/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
zeigt_bildschirm() { [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "$1" ]; }

# Starts the program $1 with the remaining arguments in the background, its
# output going to the work folder, and a crash leaving a core file there.
# Every signal does what it does for a program started from the desktop; a
# script's background command would otherwise ignore SIGINT.
starte_programm() {
  spiel_datei=$(realpath "$(command -v "$1")")
  shift
  (cd "$arbeit" && { ulimit -c "$(ulimit -H -c)" 2>/dev/null; exec env --default-signal "$spiel_datei" "$@"; }) \
    >>"$arbeit/ausgabe" 2>&1 &
  spiel_pid=$!
}

# Waits for the program to end on its own and fails unless it ended well.
warte_auf_ende() {
  warte 10 bash -c "! kill -0 $spiel_pid 2>/dev/null" || fehler "$1"
  local status=0
  wait "$spiel_pid" || status=$?
  [ "$status" -eq 0 ] || fehler "the program ended with status $status"
  spiel_pid=
}

# The program's visible windows of the type $1 (NORMAL, DIALOG, …), as the
# toolkit declares them to a window manager.
fenster_der_art() {
  local fenster
  for fenster in $(xdotool search --onlyvisible --pid "$spiel_pid" 2>/dev/null); do
    xprop -id "$fenster" _NET_WM_WINDOW_TYPE 2>/dev/null |
      grep -q "= _NET_WM_WINDOW_TYPE_$1\(,\|\$\)" && echo "$fenster"
  done
}

# The program's open menus, one a line. An open menu is a window the toolkit
# lays over the others itself (override-redirect); its declared type may fall
# back to "normal" when the same menu opens a second time.
offenes_menue() {
  local fenster
  for fenster in $(xdotool search --onlyvisible --pid "$spiel_pid" 2>/dev/null); do
    xwininfo -id "$fenster" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$fenster"
  done
}

# Takes a picture of the window $1 and prints what `convert` makes of it with
# the remaining arguments (a crop, a colour share …) and "-format".
miss_fenster() {
  local fenster=$1; shift
  import -window "$fenster" "$arbeit/fenster.png" && convert "$arbeit/fenster.png" "$@" info:
}

# A picture of the board, the part $brett ("BREITExHÖHE+X+Y") of the window
# $fenster, kept as $arbeit/$1.ppm; `bewegt $1` compares it with the board
# now.
merke_brett() { import -window "$fenster" -crop "$brett" "$arbeit/$1.ppm"; }
bewegt() {
  import -window "$fenster" -crop "$brett" "$arbeit/jetzt.ppm"
  ! cmp -s "$arbeit/$1.ppm" "$arbeit/jetzt.ppm"
}
# The board stands still for a whole second: two pictures a second apart
# are the same.
steht() {
  merke_brett vorher
  sleep 1
  ! bewegt vorher
}

# F2 in the focused window, and the board starts to move.
spiele_an() {
  xdotool key F2
  merke_brett start
  warte 10 bewegt start || fehler "nothing moves after F2"
}
# Returns once $1 ms have passed since the moment $2 (from `date +%s%3N`).
bis_vergangen() { while [ $(($(date +%s%3N) - $2)) -lt "$1" ]; do sleep 0.1; done; }
