# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after xsitzung.sh by the scripts that listen to the program: a
# PulseAudio server of their own whose only output is a null sink, so what the
# program plays can be recorded from the sink's monitor.

pulse_pid=
stoppe_pulseaudio() {
  if [ -n "$pulse_pid" ]; then
    # A server stopped by a test would not end otherwise.
    kill -CONT "$pulse_pid" 2>/dev/null || true
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
  fi
  pulse_pid=
}
# After the X session's clean-up, which reports a failure by the exit status.
trap 'aufraeumen; stoppe_pulseaudio' EXIT

# Points the programs started afterwards at the server, running or not, with
# its runtime, state, client settings and cookie inside the work folder, so
# nothing lands in the home folder. Clients never start a server of their own:
# with this one gone, there is none.
pulseaudio_umgebung() {
  local ordner=$arbeit/pulse
  mkdir -m 700 -p "$ordner"
  echo "autospawn = no" >"$ordner/client.conf"
  export PULSE_RUNTIME_PATH=$ordner PULSE_STATE_PATH=$ordner PULSE_CLIENTCONFIG=$ordner/client.conf
  export PULSE_COOKIE=$ordner/cookie
  export PULSE_SERVER=unix:$ordner/native
}

# Starts the server where pulseaudio_umgebung points.
starte_pulseaudio() {
  local ordner=$arbeit/pulse
  brauche pulseaudio pactl parec
  pulseaudio_umgebung
  # No session bus: the server would otherwise start one on the X display.
  # Anyone may connect, so the server needs no cookie in the home folder.
  DBUS_SESSION_BUS_ADDRESS=disabled: pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --log-target=file:"$ordner/log" \
    -L "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=$ordner/native" \
    -L "module-null-sink sink_name=senke" &
  pulse_pid=$!
  warte 10 pactl info >/dev/null 2>&1 || fehler "PulseAudio does not start: $(tail -3 "$ordner/log")"
}
