#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build to a temporary prefix as `cmake --install` or a package
# would, checks what lands there, moves the whole tree elsewhere and starts the
# program through its desktop entry on a real X server: the install must work
# from any prefix, not just the one it was made for.
set -euo pipefail

cmake=$1
bau=$2
programmordner=$3  # the install folders the build was configured with
datenordner=$4
source "$(dirname "$0")/../xsitzung.sh"
source "$(dirname "$0")/gefundene_daten.sh"
brauche desktop-file-validate appstreamcli man

praefix="$arbeit/installiert"
"$cmake" --install "$bau" --prefix "$praefix" >"$arbeit/install.log" 2>&1 ||
  fehler "cmake --install fails: $(cat "$arbeit/install.log")"

[ -x "$praefix/$programmordner/wuxo" ] || fehler "$programmordner/wuxo is missing or not executable"
for datei in STEP.WAV FUTTER.WAV ENDE.WAV WUXO.HTML WUXO-EN.HTML wuxo_en.qm; do
  [ -s "$praefix/$datenordner/$datei" ] || fehler "$datenordner/$datei is missing or empty"
done
# The background from the window's first size up to 4K.
for groesse in 640x480 3840x2160; do
  [ "$(identify -format '%wx%h' "$praefix/$datenordner/HINTERGRUND-$groesse.BMP" 2>/dev/null)" = "$groesse" ] ||
    fehler "no background picture of $groesse in $datenordner"
done
# An icon in the wrong size folder is scaled blurrily or skipped by launchers.
for groesse in 16 24 32 48 64 128 256; do
  symbol="$praefix/share/icons/hicolor/${groesse}x${groesse}/apps/wuxo.png"
  [ -f "$symbol" ] || fehler "icon ${groesse}x${groesse} is missing"
  [ "$(identify -format '%m %wx%h' "$symbol")" = "PNG ${groesse}x${groesse}" ] ||
    fehler "icon ${groesse}x${groesse} is $(identify -format '%m %wx%h' "$symbol")"
done
# Launchers that scale take the drawing itself.
grep -q '<svg' "$praefix/share/icons/hicolor/scalable/apps/wuxo.svg" || fehler "the scalable icon is missing"

eintrag="$praefix/share/applications/io.github.wuxo.wuxo.desktop"
metainfo="$praefix/share/metainfo/io.github.wuxo.wuxo.metainfo.xml"
# Not a single note: a hint today is a rejection by a stricter version tomorrow.
meldungen=$(desktop-file-validate "$eintrag" 2>&1) && [ -z "$meldungen" ] ||
  fehler "desktop-file-validate on $(basename "$eintrag"): $meldungen"
# AppStream 1.0 (Debian 13) wants the developer in <developer>, a tag that
# 0.16 (Debian 12) does not know yet and mentions: that note of a version
# before 1.0 is the one let pass.
bekannt='^$'
[[ $(appstreamcli --version) != *"version: 0."* ]] || bekannt=': unknown-tag developer$'
meldungen=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) &&
  ! grep '^[EWIP]: ' <<<"$meldungen" | grep -qv -- "$bekannt" ||
  fehler "appstreamcli on $(basename "$metainfo"): $meldungen"
# The manual in English and German, as `man` reads it, without a warning.
for handbuch in man/man6/wuxo.6.gz man/de/man6/wuxo.6.gz; do
  meldungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$praefix/share/$handbuch" 2>&1 >/dev/null) &&
    [ -z "$meldungen" ] || fehler "man on share/$handbuch: $meldungen"
done
grep -q "<launchable type=\"desktop-id\">$(basename "$eintrag")</launchable>" "$metainfo" ||
  fehler "the metainfo does not point to $(basename "$eintrag")"
wert() { sed -n "s/^$1=//p" "$eintrag"; }
[ -f "$praefix/share/icons/hicolor/48x48/apps/$(wert Icon).png" ] ||
  fehler "Icon=$(wert Icon) names no installed icon"

# Nothing may point back to where the tree was installed.
befehl=$(wert Exec)
verschoben="$arbeit/anderswo mit Leerzeichen"
mv "$praefix" "$verschoben"
export PATH="$verschoben/$programmordner:$PATH"
[ "$(command -v "$befehl")" = "$verschoben/$programmordner/$befehl" ] ||
  fehler "Exec=$befehl is not the installed program"

pruefe_gefundene_daten "$befehl"
echo "1 passed, 0 failed"
