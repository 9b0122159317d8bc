# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after xsitzung.sh by the scripts that listen to the program: a
# PipeWire server of their own (the server, its session manager and its
# PulseAudio service) whose only output is a null sink, so what the program
# plays can be recorded from the sink's monitor. Nothing of it talks to a
# session or system bus, and everything it keeps lies in the work folder.

pipewire_pids=()
# The PulseAudio service, the one the program talks to.
pulse_pid=
stoppe_pipewire() {
  local pid
  # A server stopped by a test would not end otherwise.
  for pid in "${pipewire_pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  for pid in "${pipewire_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pipewire_pids=()
  pulse_pid=
}
# The servers go before the work folder does; the folder's clean-up still
# learns how the script ended.
trap 'status=$?; set +e; stoppe_pipewire; (exit $status); aufraeumen' EXIT

# Writes the three servers' settings below $1: Debian's own, without the bus,
# without looking for sound cards, and with the null sink.
schreibe_pipewire_einstellungen() {
  local konfig=$1
  mkdir -p "$konfig/pipewire/pipewire.conf.d" "$konfig/pipewire/pipewire-pulse.conf.d"
  local server
  for server in pipewire pipewire-pulse; do
    echo 'context.properties = { support.dbus = false }' >"$konfig/pipewire/$server.conf.d/ohne-bus.conf"
  done
  cat >"$konfig/pipewire/pipewire.conf.d/senke.conf" <<'ENDE'
context.objects = [
  { factory = adapter
    args = {
      factory.name     = support.null-audio-sink
      node.name        = senke
      media.class      = Audio/Sink
      audio.position   = [ FL FR ]
      monitor.channel-volumes = true
    }
  }
]
ENDE
  # The session manager leaves devices unsearched: the null sink is the only
  # output. Sandboxed clients' permissions would come over the bus, which is
  # not there. WirePlumber 0.4 (Debian 12) reads this from Lua scripts,
  # 0.5 (Debian 13) from features switched in its own settings format.
  if [ -d /usr/share/wireplumber/main.lua.d ]; then
    mkdir -p "$konfig/wireplumber/main.lua.d" "$konfig/wireplumber/bluetooth.lua.d"
    sed 's/^\( *\)#\?support\.dbus *=.*/\1support.dbus = false/' /usr/share/wireplumber/wireplumber.conf \
      >"$konfig/wireplumber/wireplumber.conf"
    grep -v '_monitor.enable()' /usr/share/wireplumber/main.lua.d/90-enable-all.lua \
      >"$konfig/wireplumber/main.lua.d/90-enable-all.lua"
    sed 's/\["enable-flatpak-portal"\] = true/["enable-flatpak-portal"] = false/' \
      /usr/share/wireplumber/main.lua.d/50-default-access-config.lua \
      >"$konfig/wireplumber/main.lua.d/50-default-access-config.lua"
    : >"$konfig/wireplumber/bluetooth.lua.d/90-enable-all.lua"
  else
    mkdir -p "$konfig/wireplumber/wireplumber.conf.d"
    cat >"$konfig/wireplumber/wireplumber.conf.d/nur-die-senke.conf" <<'ENDE'
wireplumber.profiles = {
  main = {
    hardware.audio = disabled
    hardware.bluetooth = disabled
    hardware.video-capture = disabled
    support.dbus = disabled
  }
}
ENDE
  fi
}

# Points the programs started afterwards at the PulseAudio service, running
# or not, with their settings and cookie inside the work folder. Clients never
# start a server of their own: with this one gone, there is none.
pipewire_umgebung() {
  local ordner=$arbeit/pipewire
  mkdir -m 700 -p "$ordner/laufzeit" "$ordner/zustand"
  echo "autospawn = no" >"$ordner/client.conf"
  export PULSE_CLIENTCONFIG=$ordner/client.conf PULSE_SERVER=unix:$ordner/laufzeit/pulse/native
  export PULSE_RUNTIME_PATH=$ordner/laufzeit/pulse PULSE_STATE_PATH=$ordner/zustand PULSE_COOKIE=$ordner/cookie
}

# Starts the three servers where pipewire_umgebung points.
starte_pipewire() {
  local ordner=$arbeit/pipewire
  brauche pipewire wireplumber pipewire-pulse pactl parec
  pipewire_umgebung
  [ -d "$ordner/konfig" ] || schreibe_pipewire_einstellungen "$ordner/konfig"
  # A killed server leaves its sockets behind, which would pass for the new
  # one's before it listens.
  rm -f "$ordner/laufzeit"/pipewire-0*
  local programm
  for programm in pipewire wireplumber pipewire-pulse; do
    env DBUS_SESSION_BUS_ADDRESS="unix:path=$ordner/kein-bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$ordner/kein-bus" \
      XDG_RUNTIME_DIR="$ordner/laufzeit" PIPEWIRE_RUNTIME_DIR="$ordner/laufzeit" \
      XDG_CONFIG_HOME="$ordner/konfig" XDG_STATE_HOME="$ordner/zustand" \
      "$programm" >>"$ordner/$programm.log" 2>&1 &
    pipewire_pids+=($!)
    # Each needs the one before: the session manager the server, the
    # PulseAudio service both.
    [ "$programm" = pipewire ] && { warte 10 test -S "$ordner/laufzeit/pipewire-0" || fehler "PipeWire does not start: $(tail -3 "$ordner/pipewire.log")"; }
  done
  pulse_pid=$!
  # Ready when the sink is the default a client plays to.
  warte 15 bash -c 'pactl info 2>/dev/null | grep -q "^Default Sink: senke$"' ||
    fehler "PipeWire does not offer the sink: $(tail -n 3 "$ordner"/*.log)"
}
