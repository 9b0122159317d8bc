# Sourced by the scripts that run the program on a virtual X server of their
# own: a work folder, clean-up on every way out, waiting, and the server.

# xdotool matches and types titles and names like "Wuxo – Hilfe" or "Jörg"
# only in a UTF-8 locale; a fresh machine or a container may have none set.
# C.UTF-8 comes with libc-bin on every Debian system.
export LC_ALL=C.UTF-8

arbeit=$(mktemp -d)
xvfb_pid=
spiel_pid=
aufraeumen() {
  [ -n "$spiel_pid" ] && kill "$spiel_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler() { echo "FEHLER: $*" >&2; exit 1; }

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
# arguments, and points the programs started afterwards at it, with settings
# and runtime folders of their own inside the work folder.
starte_xvfb() {
  local bildschirm=$1; shift
  Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp "$@" 3>"$arbeit/display" 2>/dev/null &
  xvfb_pid=$!
  warte 10 test -s "$arbeit/display" || fehler "Xvfb startet nicht"
  export DISPLAY=":$(cat "$arbeit/display")"
  warte 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fehler "keine Verbindung zu Xvfb auf $DISPLAY"
  export XDG_CONFIG_HOME="$arbeit/config" XDG_RUNTIME_DIR="$arbeit/runtime"
  mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}
