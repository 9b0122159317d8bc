#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the README's commands that install the build into a prefix in the home
# folder and remove it again, word for word, in homes of their own: the
# installed program must answer, and removing it must leave the home exactly
# as it was, without a file or an empty folder of the game.
set -euo pipefail

anleitung=$1
bau=$2
quellen=$3
source "$(dirname "$0")/../xsitzung.sh"

# The one line of the README that starts with $1.
befehl_der_anleitung() {
  local zeilen
  zeilen=$(grep -- "^$1" "$anleitung") || fehler "the README names no command \"$1 …\""
  [ "$(wc -l <<<"$zeilen")" -eq 1 ] || fehler "the README names \"$1 …\" more than once: $zeilen"
  echo "$zeilen"
}
installieren=$(befehl_der_anleitung 'cmake --install build/release ')
entfernen=$(befehl_der_anleitung 'scripts/uninstall ')

# The README's commands run in the project folder, on the release build.
projekt="$arbeit/projekt"
mkdir -p "$projekt/build"
ln -s "$bau" "$projekt/build/release"
ln -s "$quellen/scripts" "$projekt/scripts"

fuehre_aus() {
  (cd "$projekt" && HOME=$heim bash -euo pipefail -c "$1") >"$arbeit/befehl.log" 2>&1 ||
    fehler "$fall: \"$1\" fails: $(cat "$arbeit/befehl.log")"
}

# A new user's empty home, where even ~/.local must go again, and one where
# other programs already put files in the same folders.
richte_ein() {
  case $1 in
    leer) ;;
    geteilt)
      mkdir -p "$heim/.local/bin" "$heim/.local/share/applications" "$heim/.local/share/icons/hicolor/48x48/apps"
      touch "$heim/.local/bin/anderes" "$heim/.local/share/applications/anderes.desktop" \
        "$heim/.local/share/icons/hicolor/48x48/apps/anderes.png" ;;
  esac
}

for fall in leer geteilt; do
  heim="$arbeit/heim-$fall"
  mkdir "$heim"
  richte_ein "$fall"
  vorher=$(cd "$heim" && find . | sort)

  fuehre_aus "$installieren"
  liste="$bau/install_manifest.txt"
  [ -s "$liste" ] || fehler "$fall: \"$installieren\" writes no list of the files"
  ausserhalb=$(grep -v "^$heim/.local/" "$liste" || true)
  [ -z "$ausserhalb" ] || fehler "$fall: installs outside ~/.local: $ausserhalb"
  while read -r datei; do
    [ -f "$datei" ] || fehler "$fall: $datei is in the list but missing"
  done <"$liste"
  programm=$(grep '/wuxo$' "$liste" | head -1)
  [ -x "$programm" ] || fehler "$fall: no executable program among the installed files"
  antwort=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$programm" --version 2>&1) ||
    fehler "$fall: $programm --version fails: $antwort"

  fuehre_aus "$entfernen"
  nachher=$(cd "$heim" && find . | sort)
  [ "$vorher" = "$nachher" ] || fehler "$fall: after \"$entfernen\" the home folder differs from before:"$'\n'"$(
    diff <(echo "$vorher") <(echo "$nachher"))"
  echo "ok: $fall"
done
echo "2 passed, 0 failed"
