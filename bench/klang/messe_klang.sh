#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures how soon the game's sound engine is heard against `paplay`, on a
# PulseAudio server of its own whose only output is a null sink.
#
#   bench/klang/messe_klang.sh BAUORDNER [BENCHMARK-ARGUMENTE...]
#
# BAUORDNER must hold bin/bench_klang, which plays the sounds beside it:
#   cmake --build --preset test --target bench_klang  (BAUORDNER build/test)
set -euo pipefail

bau=$(realpath "${1:?Aufruf: $0 BAUORDNER [BENCHMARK-ARGUMENTE...]}")
shift
hier=$(dirname "$(realpath "$0")")
source "$hier/../../tests/xsitzung.sh"
source "$hier/../../tests/pulsesitzung.sh"

[ -x "$bau/bin/bench_klang" ] || fehler "$bau/bin/bench_klang is missing: cmake --build $bau --target bench_klang"
starte_pulseaudio
"$bau/bin/bench_klang" "$@"
