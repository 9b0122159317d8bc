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
source "$(dirname "$0")/../xsitzung.sh"

praefix="$arbeit/installiert"
"$cmake" --install "$bau" --prefix "$praefix" >"$arbeit/install.log" 2>&1 ||
  fehler "cmake --install scheitert: $(cat "$arbeit/install.log")"

[ -x "$praefix/bin/wuxo" ] || fehler "bin/wuxo fehlt oder ist nicht ausführbar"
for datei in STEP.WAV FUTTER.WAV ENDE.WAV WUXO.HTML WUXO-EN.HTML wuxo_en.qm; do
  [ -s "$praefix/share/wuxo/$datei" ] || fehler "share/wuxo/$datei fehlt oder ist leer"
done
# The background from the window's first size up to 4K.
for groesse in 640x480 3840x2160; do
  [ "$(identify -format '%wx%h' "$praefix/share/wuxo/HINTERGRUND-$groesse.BMP" 2>/dev/null)" = "$groesse" ] ||
    fehler "kein Hintergrundbild von $groesse in share/wuxo"
done
# An icon in the wrong size folder is scaled blurrily or skipped by launchers.
for groesse in 16 24 32 48 64 128 256; do
  symbol="$praefix/share/icons/hicolor/${groesse}x${groesse}/apps/wuxo.png"
  [ -f "$symbol" ] || fehler "Symbol ${groesse}x${groesse} fehlt"
  [ "$(identify -format '%m %wx%h' "$symbol")" = "PNG ${groesse}x${groesse}" ] ||
    fehler "Symbol ${groesse}x${groesse} ist $(identify -format '%m %wx%h' "$symbol")"
done
# Launchers that scale take the drawing itself.
grep -q '<svg' "$praefix/share/icons/hicolor/scalable/apps/wuxo.svg" || fehler "das skalierbare Symbol fehlt"

eintrag="$praefix/share/applications/io.github.wuxo.Wuxo.desktop"
metainfo="$praefix/share/metainfo/io.github.wuxo.Wuxo.metainfo.xml"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate lehnt $(basename "$eintrag") ab"
appstreamcli validate --no-net "$metainfo" || fehler "appstreamcli lehnt $(basename "$metainfo") ab"
grep -q "<launchable type=\"desktop-id\">$(basename "$eintrag")</launchable>" "$metainfo" ||
  fehler "die Metainfo verweist nicht auf $(basename "$eintrag")"
wert() { sed -n "s/^$1=//p" "$eintrag"; }
[ -f "$praefix/share/icons/hicolor/48x48/apps/$(wert Icon).png" ] ||
  fehler "Icon=$(wert Icon) nennt kein installiertes Symbol"

# Nothing may point back to where the tree was installed.
befehl=$(wert Exec)
verschoben="$arbeit/anderswo mit Leerzeichen"
mv "$praefix" "$verschoben"
export PATH="$verschoben/bin:$PATH"
[ "$(command -v "$befehl")" = "$verschoben/bin/$befehl" ] ||
  fehler "Exec=$befehl ist nicht das installierte Programm"

starte_xvfb 1280x1024x24

starte_programm "$befehl"
hauptfenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxo$' | head -1) ||
  fehler "kein Fenster \"Wuxo\" nach dem Start"

# The help page paints its own background colour; the note about a missing
# help file keeps the default white. So the colour shows that the moved
# program found its data.
xdotool windowfocus --sync "$hauptfenster"
xdotool key F1
hilfe=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxo – Hilfe$' | head -1) ||
  fehler "F1 öffnet keine Hilfe"
anteil_der_seitenfarbe() {
  miss_fenster "$hilfe" -fill black +opaque '#fbf8e6' -fill white -opaque '#fbf8e6' -format '%[fx:mean]'
}
zeigt_die_seite() { awk -v a="$(anteil_der_seitenfarbe)" 'BEGIN { exit !(a > 0.5) }'; }
warte 10 zeigt_die_seite ||
  fehler "die Hilfe zeigt nicht die installierte Seite (Anteil ihrer Farbe $(anteil_der_seitenfarbe))"

kill "$spiel_pid"
warte 10 bash -c "! kill -0 $spiel_pid 2>/dev/null" || fehler "das Programm endet nicht"
spiel_pid=
echo "1 passed, 0 failed"
