#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program beside a PulseAudio server of its own whose only sink
# is recorded, the recording named to it in WUXO_AUFNAHME.
#
#   mit_klangserver.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail

hier=$(dirname "$0")
source "$hier/../xsitzung.sh"
source "$hier/../pulsesitzung.sh"

starte_pulseaudio
export WUXO_AUFNAHME=$arbeit/aufnahme.raw
parec -d senke.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=10 \
  >"$WUXO_AUFNAHME" 2>"$arbeit/parec.log" &
warte 10 test -s "$WUXO_AUFNAHME" || fehler "the recording does not start: $(cat "$arbeit/parec.log")"
"$@"
