#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the build as a distribution would ship it, holds both Debian packages
# against lintian's strictest reading, unpacks them into a scratch root and
# starts the program from there: it must answer on the command line and find
# every data file in the other package. The README $4 must install them by
# the names they have. The lintian findings that fail are $5, lintian's
# --fail-on list.
set -euo pipefail

cpack=$1
bau=$2
version=$3
anleitung=$4
scheitert_an=$5
source "$(dirname "$0")/../xsitzung.sh"
source "$(dirname "$0")/gefundene_daten.sh"
brauche dpkg-shlibdeps fakeroot lintian

(cd "$bau" && "$cpack" -G DEB -B "$arbeit/pakete") >"$arbeit/cpack.log" 2>&1 ||
  fehler "cpack fails: $(cat "$arbeit/cpack.log")"
programmpaket="$arbeit/pakete/wuxo_${version}_$(dpkg --print-architecture).deb"
datenpaket="$arbeit/pakete/wuxo-data_${version}_all.deb"
for paket in "$programmpaket" "$datenpaket"; do
  [ -f "$paket" ] || fehler "$(basename "$paket") is missing; cpack made: $(ls "$arbeit/pakete")"
done
zeile=$(grep '^apt-get install -y ./build/deb/' "$anleitung") || fehler "the README installs no package from build/deb"
read -ra muster <<<"${zeile#apt-get install -y }"
# shellcheck disable=SC2046 # each pattern as the shell expands it there
genannt=$(cd "$arbeit/pakete" && ls -d -- $(for paket in "${muster[@]}"; do basename "$paket"; done) | sort -u)
gemacht=$(cd "$arbeit/pakete" && ls -- *.deb | sort)
[ "$genannt" = "$gemacht" ] || fehler "the README installs" $genannt", cpack makes" $gemacht

# Pedantic notes are shown.
status=0
lintian -EvIL +pedantic --tag-display-limit 0 --fail-on "$scheitert_an" "$programmpaket" "$datenpaket" \
  >"$arbeit/lintian.log" 2>&1 || status=$?
case $status in
  0) ;;
  2) fehler "lintian finds what fails ($scheitert_an): $(grep -v '^N: ' "$arbeit/lintian.log")" ;;
  *) fehler "lintian fails with status $status: $(cat "$arbeit/lintian.log")" ;;
esac
echo "--- lintian ---"
grep '^[A-Z]: ' "$arbeit/lintian.log" | grep -v '^N: ' || echo "no notes"

# The program needs exactly the data of its own version; the data are the
# same on every architecture and lie in their package alone.
[[ "$(dpkg-deb -f "$programmpaket" Depends)" == *"wuxo-data (= $version)"* ]] ||
  fehler "wuxo does not depend on wuxo-data (= $version): $(dpkg-deb -f "$programmpaket" Depends)"
[ "$(dpkg-deb -f "$datenpaket" Architecture)" = all ] || fehler "wuxo-data is not architecture-independent"
[ "$(dpkg-deb -f "$datenpaket" Multi-Arch)" = foreign ] ||
  fehler "wuxo-data does not serve programs of every architecture: Multi-Arch: $(dpkg-deb -f "$datenpaket" Multi-Arch)"
# Packed again, later, the packages are the same bytes: nothing in them
# depends on the clock.
(cd "$bau" && "$cpack" -G DEB -B "$arbeit/nochmal") >"$arbeit/cpack.log" 2>&1 ||
  fehler "cpack fails the second time: $(cat "$arbeit/cpack.log")"
for paket in "$programmpaket" "$datenpaket"; do
  cmp -s "$paket" "$arbeit/nochmal/$(basename "$paket")" ||
    fehler "$(basename "$paket") differs when packed again: $(cmp "$paket" "$arbeit/nochmal/$(basename "$paket")" 2>&1)"
done
if dpkg-deb -c "$programmpaket" | grep -q '/usr/share/games/'; then
  fehler "data in the program's package: $(dpkg-deb -c "$programmpaket" | grep '/usr/share/games/')"
fi

wurzel="$arbeit/wurzel"
for paket in "$programmpaket" "$datenpaket"; do
  dpkg-deb -x "$paket" "$wurzel"
done
programm="$wurzel/usr/games/wuxo"
# Every library function resolved at start, so the tables that point to them
# can be read-only (lintian only mentions it).
readelf -d "$programm" | grep -q 'FLAGS.*\bNOW\b' || fehler "wuxo is not linked with -z now"

antwort=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$programm" --version 2>&1) ||
  fehler "/usr/games/wuxo --version fails: $antwort"
[ "$antwort" = "Wuxo $version" ] || fehler "/usr/games/wuxo --version says \"$antwort\""

pruefe_gefundene_daten "$programm"
echo "1 passed, 0 failed"
