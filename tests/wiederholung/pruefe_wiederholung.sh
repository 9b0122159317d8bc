#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `wuxo --check-replay` without any display: a replay of a golden game gives
# its level and length on the last line and status 0; whatever cannot be a
# replay gives status 1 and one line on stderr saying why, and so does a
# replay of rules that differ. Each answers at once; a check that hangs, as
# on a pipe nobody writes to, is cut off after 10 seconds and fails.
# Usage: pruefe_wiederholung.sh WUXO SCHREIBE_WIEDERHOLUNG
set -uo pipefail
wuxo=$1 schreibe=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANGUAGE=de

fehlschlag=0
fehler() { echo "FAIL: $*" >&2; fehlschlag=1; }

# Runs the check on $1; sets status, aus (stdout), err (stderr), ms.
pruefe() {
  local anfang=$(date +%s%N)
  timeout 10 "$wuxo" --check-replay "$1" >"$arbeit/aus" 2>"$arbeit/err"
  status=$?
  ms=$(( ($(date +%s%N) - anfang) / 1000000 ))
  aus=$(cat "$arbeit/aus") err=$(cat "$arbeit/err")
}

laenge=$("$schreibe" ErsterApfelObenHinaus "$arbeit/gut.wuxo-replay") || { echo "FAIL: no replay written" >&2; exit 1; }
pruefe "$arbeit/gut.wuxo-replay"
[ "$status" = 0 ] || fehler "a good replay: status $status, stderr: $err"
letzte=$(tail -n1 <<<"$aus")
[ "$letzte" = "Anfänger, $laenge Meter lang" ] || fehler "a good replay: last line \"$letzte\", length $laenge expected"

groesse=$(stat -c %s "$arbeit/gut.wuxo-replay")
head -c $((groesse - 3)) "$arbeit/gut.wuxo-replay" >"$arbeit/abgeschnitten"
head -c 4096 /dev/urandom >"$arbeit/zufall"
mkfifo "$arbeit/fifo"
mkdir "$arbeit/ordner"
head -c $((300 * 1024)) /dev/zero >"$arbeit/riesig"
: >"$arbeit/leer"
{ head -c $((groesse - 4)) "$arbeit/gut.wuxo-replay"; printf 'XXXX'; } >"$arbeit/falsche-pruefsumme"
"$schreibe" ErsterApfelObenHinaus "$arbeit/andere-regeln" 2 >/dev/null || fehler "no replay of other rules written"

for fall in abgeschnitten:beschädigt zufall:keine\ Wuxo-Wiederholung fifo:keine\ gewöhnliche\ Datei \
            ordner:keine\ gewöhnliche\ Datei riesig:zu\ groß leer:keine\ Wuxo-Wiederholung \
            falsche-pruefsumme:beschädigt fehlt:gibt\ es\ nicht /dev/zero:keine\ gewöhnliche\ Datei \
            andere-regeln:Regeln\ von\ diesen\ abweichen; do
  datei=${fall%%:*} grund=${fall#*:}
  [[ $datei = /* ]] || datei=$arbeit/$datei
  pruefe "$datei"
  [ "$status" = 1 ] || fehler "$datei: status $status, 1 expected; stdout: $aus; stderr: $err"
  [ "$(wc -l <<<"$err")" = 1 ] && [ -n "$err" ] || fehler "$datei: not one line on stderr: $err"
  [[ $err = *"$grund"* ]] || fehler "$datei: reason \"$err\" does not say \"$grund\""
  echo "$datei: $ms ms"
done
exit $fehlschlag
