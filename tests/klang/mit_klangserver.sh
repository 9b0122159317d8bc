#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program beside a sound server of its own, PulseAudio or
# PipeWire, whose only sink is recorded, the recording named to it in
# WUXO_AUFNAHME.
#
#   mit_klangserver.sh pulseaudio|pipewire PROGRAMM [ARGUMENTE...]
set -euo pipefail

server=${1:?usage: $0 pulseaudio|pipewire PROGRAMM [ARGUMENTE...]}
shift
hier=$(dirname "$0")
source "$hier/../xsitzung.sh"
source "$hier/../pulsesitzung.sh"
source "$hier/../pipewiresitzung.sh"
# PulseAudio first: PipeWire's clean-up forgets the pid PulseAudio's needs.
trap 'status=$?; set +e; stoppe_pulseaudio; stoppe_pipewire; (exit $status); aufraeumen' EXIT

case $server in
  pulseaudio) starte_pulseaudio ;;
  pipewire) starte_pipewire ;;
  *) fehler "unknown sound server \"$server\"" ;;
esac
export WUXO_AUFNAHME=$arbeit/aufnahme.raw
parec -d senke.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=10 \
  >"$WUXO_AUFNAHME" 2>"$arbeit/parec.log" &
warte 10 test -s "$WUXO_AUFNAHME" || fehler "the recording does not start: $(cat "$arbeit/parec.log")"
"$@"
