#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text the sources mark for translation has its English translation in
# the catalogue $2, and the catalogue holds nothing the sources no longer
# say: a German text added or changed without its translation would reach
# English players in German. $1 is lupdate, $3 the folder the includes start
# from, the remaining arguments are the sources.
set -euo pipefail

lupdate=$1
katalog=$2
quellen=$3
shift 3
source "$(dirname "$0")/../brauche.sh"
brauche python3

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp "$katalog" "$arbeit/katalog.ts"
"$lupdate" -silent -locations none -I "$quellen" "$@" -ts "$arbeit/katalog.ts" >"$arbeit/lupdate.log" 2>&1 || {
  cat "$arbeit/lupdate.log"
  exit 1
}

# lupdate marks new texts unfinished and keeps texts the sources dropped as
# vanished or obsolete; a translation left empty counts as missing too.
fehlend=$(python3 - "$arbeit/katalog.ts" <<'PRUEFE'
import sys
import xml.etree.ElementTree as ET

for kontext in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = kontext.findtext("name")
    for meldung in kontext.iter("message"):
        uebersetzung = meldung.find("translation")
        formen = [f.text for f in uebersetzung.iter("numerusform")] or [uebersetzung.text]
        if uebersetzung.get("type") or not all(formen):
            art = uebersetzung.get("type") or "empty"
            print(f"{name}: {meldung.findtext('source')!r} ({art})")
PRUEFE
)
if [ -n "$fehlend" ]; then
  echo "FAILED: the catalogue $katalog does not match the sources; 'cmake --build --target update_translations'" \
    "brings it up to date, then these need their translation:"
  echo "$fehlend"
  exit 1
fi
echo "1 passed, 0 failed"
