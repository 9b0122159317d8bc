# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after xsitzung.sh by the scripts that listen to the program: a
# PulseAudio server of their own whose only output is a null sink, so what the
# program plays can be recorded from the sink's monitor.

pulse_pid=
stoppe_pulseaudio() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
  fi
  pulse_pid=
}
# After the X session's clean-up, which reports a failure by the exit status.
trap 'aufraeumen; stoppe_pulseaudio' EXIT

# Starts the server with its runtime, state and client settings inside the
# work folder, and points the programs started afterwards at it. Clients never
# start a server of their own: with this one gone, there is none.
starte_pulseaudio() {
  local ordner=$arbeit/pulse
  mkdir -m 700 -p "$ordner"
  echo "autospawn = no" >"$ordner/client.conf"
  export PULSE_RUNTIME_PATH=$ordner PULSE_STATE_PATH=$ordner PULSE_CLIENTCONFIG=$ordner/client.conf
  export PULSE_SERVER=unix:$ordner/native
  # No session bus: the server would otherwise start one on the X display.
  DBUS_SESSION_BUS_ADDRESS=disabled: pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --log-target=file:"$ordner/log" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$ordner/native" \
    -L "module-null-sink sink_name=senke" &
  pulse_pid=$!
  warte 10 pactl info >/dev/null 2>&1 || fehler "PulseAudio startet nicht: $(tail -3 "$ordner/log")"
}
