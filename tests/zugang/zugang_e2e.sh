#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built program with the locale $2 on an X server and a D-Bus
# session of its own, and lets zugang.py read it over AT-SPI as a screen
# reader would, expecting the language $3 ("de" or "en").
set -euo pipefail

programm=$1
locale=$2
sprache=$3

# The accessibility bus and its registry start on demand inside this session
# and end with it.
source "$(dirname "$0")/../brauche.sh"
brauche dbus-run-session dbus-update-activation-environment
# Debian's own Python, which has Debian's AT-SPI bindings.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ueberspringe "python3-pyatspi is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || ueberspringe "at-spi2-core is missing"
[ -n "${WUXO_EIGENE_SITZUNG:-}" ] || exec dbus-run-session -- env WUXO_EIGENE_SITZUNG=1 "$0" "$@"

source "$(dirname "$0")/../xsitzung.sh"
starte_xvfb 1280x1024x24
# The session bus started before the X session: the accessibility bus it
# starts later must get the display and the runtime folder of this test, or
# it puts its socket in the home folder, where a test running beside this
# one takes the same place.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_CACHE_HOME XDG_CONFIG_HOME ||
  fehler "the session does not take over the environment"

# A list for the new length to find its rank in, with names that need UTF-8.
mkdir -p "$XDG_CONFIG_HOME/Wuxo"
cat >"$XDG_CONFIG_HOME/Wuxo/Wuxo.conf" <<'LISTE'
[HitListe]
Name1=Jörg
Score1=99
Name2=Ada
Score2=5
Name3=Ümit
Score3=3
Name4=Bo
Score4=1
Name5=
Score5=0
LISTE

laenge=$(awk '$1 == "Partie:" { partie = $2 } partie == "Geradeaus" && $1 == "Laenge:" { print $2 }' \
  "$(dirname "$0")/../game/partien.txt")
[ -n "$laenge" ] || fehler "no length for the game \"Geradeaus\""

# The program gets the locale under test as a desktop session would set it;
# Qt reads it from the environment whether or not the C library has it
# installed. The toolkit's bridge is switched on as a screen reader would.
unset LC_ALL LC_MESSAGES LANGUAGE
LANG=$locale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 starte_programm "$programm"
export LC_ALL=C.UTF-8

/usr/bin/python3 "$(dirname "$0")/zugang.py" "$spiel_pid" "$sprache" "$laenge"
warte_auf_ende "Ctrl+Q does not end the program"
echo "1 passed, 0 failed"
