# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after xsitzung.sh by the tests of an installed tree: starts the
# installed program $1 on an X server of its own and checks on the screen that
# it found its data, then ends it. Only the tree's own data count: the
# desktop's data folders point to an empty one, so that another install on
# the machine cannot stand in for a missing file.
pruefe_gefundene_daten() {
  export XDG_DATA_HOME="$arbeit/keine-daten" XDG_DATA_DIRS="$arbeit/keine-daten"
  starte_xvfb 1280x1024x24

  starte_programm "$1"
  local hauptfenster hilfe
  hauptfenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxo$' | head -1) ||
    fehler "no window \"Wuxo\" after the start"

  # Without its background picture the board lies on the window's plain
  # colour, which then fills nine tenths of it; no colour of the jungle covers
  # a twentieth.
  groesster_farbanteil() {
    import -window "$hauptfenster" "$arbeit/brett.png" || return 1
    local flaeche
    flaeche=$(identify -format '%[fx:w*h]' "$arbeit/brett.png")
    convert "$arbeit/brett.png" -format '%c' histogram:info:- |
      awk -v f="$flaeche" '{ n = $1 + 0; if (n > m) m = n } END { print m / f }'
  }
  zeigt_den_dschungel() { awk -v a="$(groesster_farbanteil)" 'BEGIN { exit !(a < 0.3) }'; }
  warte 10 zeigt_den_dschungel ||
    fehler "the board shows no background picture (largest colour share $(groesster_farbanteil))"

  # The help page paints its own background colour; the note about a missing
  # help file keeps the default white.
  xdotool windowfocus --sync "$hauptfenster"
  xdotool key F1
  hilfe=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxo – Hilfe$' | head -1) ||
    fehler "F1 opens no help"
  anteil_der_seitenfarbe() {
    miss_fenster "$hilfe" -fill black +opaque '#fbf8e6' -fill white -opaque '#fbf8e6' -format '%[fx:mean]'
  }
  zeigt_die_seite() { awk -v a="$(anteil_der_seitenfarbe)" 'BEGIN { exit !(a > 0.5) }'; }
  warte 10 zeigt_die_seite ||
    fehler "the help does not show the installed page (share of its colour $(anteil_der_seitenfarbe))"

  kill "$spiel_pid"
  warte 10 bash -c "! kill -0 $spiel_pid 2>/dev/null" || fehler "the program does not end"
  spiel_pid=
}
