# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program over AT-SPI as a screen reader would: the menus,
the board with its length, a meal and the game's end as they are announced,
the high-score list row by row, and the help, all in the expected language.

Arguments: the program's process id, the language ("de" or "en") and the
length the first beginner board reaches when the snake runs straight on."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid, sprache, laenge = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])

TEXTE = {
    "de": {
        "menues": ["Datei", "Neues Spiel", "Spiel anhalten", "Bestenliste", "Sound", "Spielstärke",
                   "Anfänger", "Fortgeschrittener", "Profi", "Lenktasten…", "Ende", "?", "Hilfe", "Info"],
        "brett": "Spielbrett",
        "lage": lambda n: f"Anfänger, {n} Meter lang",
        "ende": lambda n: f"Spiel zu Ende: Anfänger, {n} Meter lang",
        "titel": lambda n: f"Wuxo {n} Meter lang",
        "kopf": ["Rang", "Name", "Länge"],
        "knoepfe": ["OK", "Abbruch", "Löschen"],
        "rang": lambda k: f"Rang {k}",
        "name": lambda k: f"Name auf Rang {k}",
        "laenge": lambda k, l: f"Länge auf Rang {k}: {l} Meter",
        "liste": "Bestenliste",
        "aufforderung": lambda n, k: f"Ihre Schlange wurde {n} Meter lang und kommt auf Rang {k}.",
        "status": lambda n: f"Anfänger  ·  {n} Meter lang",
        "rang_erreicht": lambda k, n: f"Spiel zu Ende, Rang {k} der Bestenliste: Anfänger, {n} Meter lang",
        "hilfe": "Wuxo – Hilfe",
        "ziel": "Ziel des Spiels",
        "tastenzeile": "\nF1\tHilfe (diese Seite)\n",
    },
    "en": {
        "menues": ["File", "New Game", "Pause Game", "High Scores", "Sound", "Level",
                   "Beginner", "Advanced", "Expert", "Steering Keys…", "Quit", "Help", "Contents", "About Wuxo"],
        "brett": "Board",
        "lage": lambda n: f"Beginner, {n} {'metre' if n == 1 else 'metres'} long",
        "ende": lambda n: f"Game over: Beginner, {n} {'metre' if n == 1 else 'metres'} long",
        "titel": lambda n: f"Wuxo – {n} {'metre' if n == 1 else 'metres'}",
        "kopf": ["Rank", "Name", "Length"],
        "knoepfe": ["OK", "Cancel", "Delete"],
        "rang": lambda k: f"Rank {k}",
        "name": lambda k: f"Name at rank {k}",
        "laenge": lambda k, l: f"Length at rank {k}: {l} {'metre' if l == '1' else 'metres'}",
        "liste": "High Scores",
        "aufforderung": lambda n, k: f"Your snake grew {n} {'metre' if n == 1 else 'metres'} long and takes rank {k}.",
        "status": lambda n: f"Beginner  ·  {n} {'metre' if n == 1 else 'metres'} long",
        "rang_erreicht": lambda k, n: (f"Game over, rank {k} on the high scores: Beginner, "
                                       f"{n} {'metre' if n == 1 else 'metres'} long"),
        "hilfe": "Wuxo – Help",
        "ziel": "Aim of the game",
        "tastenzeile": "\nF1\tHelp (this page)\n",
    },
}[sprache]

# The stored list (see zugang_e2e.sh) with the new length on its rank.
GESPEICHERT = [("Jörg", "99"), ("Ada", "5"), ("Ümit", "3"), ("Bo", "1"), ("", "0")]


def fehler(text):
    print(f"FAILED: {text}", file=sys.stderr)
    sys.exit(1)


def warte(bedingung, sekunden, was):
    """Runs the event loop until `bedingung` gives something, for at most
    `sekunden`; fails with `was` otherwise."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        try:
            ergebnis = bedingung()
        except Exception:  # an object may vanish between two questions
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.05)
    fehler(was)


def alle(objekt):
    """The object and everything below it."""
    yield objekt
    for kind in objekt:
        if kind is not None:
            yield from alle(kind)


# Roles as the constants, not as their names, which change between AT-SPI
# versions ("push button" became "button").
def rolle(objekt):
    return objekt.getRole()


def programm():
    for anwendung in pyatspi.Registry.getDesktop(0):
        if anwendung is not None and anwendung.get_process_id() == pid:
            return anwendung
    return None


def fenster(name, rollen=(pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)):
    """The program's window named `name` that is on screen, or None."""
    for kind in programm() or []:
        try:
            if rolle(kind) in rollen and kind.name == name and kind.getState().contains(pyatspi.STATE_SHOWING):
                return kind
        except Exception:  # a window that closed meanwhile
            continue
    return None


def taste(*tasten):
    subprocess.run(["xdotool", "key", *tasten], check=True)


def fokussiere(titel, art="NORMAL"):
    """Gives the keyboard to the program's visible window of the type `art`
    (NORMAL, DIALOG) named `titel`: no window manager does it here, and the
    list after a game has the main window's caption. The title is compared
    as the window's UTF-8 name: without the C library's locale for the
    program's language, Qt's Latin-1 title garbles a caption such as
    "Wuxo – 2 metres", which is all `xdotool search --name` reads."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--all", "--pid", str(pid), "--name", "."],
                         capture_output=True, text=True).stdout.split()
    for kennung in ids:
        name = subprocess.run(["xdotool", "getwindowname", kennung], capture_output=True, text=True).stdout
        typ = subprocess.run(["xprop", "-id", kennung, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True).stdout
        if name.rstrip("\n") == titel and f"_NET_WM_WINDOW_TYPE_{art}" in typ:
            subprocess.run(["xdotool", "windowfocus", "--sync", kennung], check=True)
            return
    fehler(f"no window \"{titel}\" of the kind {art} for the keyboard")


# --- the main window, its menus and the board

hauptfenster = warte(lambda: fenster("Wuxo", (pyatspi.ROLE_FRAME,)), 30, "the program does not appear on AT-SPI")
menues = [o.name for o in alle(hauptfenster) if rolle(o) == pyatspi.ROLE_MENU_ITEM]
if menues != TEXTE["menues"]:
    fehler(f"menus {menues}, expected {TEXTE['menues']}")

brett = next((o for o in alle(hauptfenster) if rolle(o) == pyatspi.ROLE_CANVAS), None)
if brett is None or brett.name != TEXTE["brett"]:
    fehler(f"no board named \"{TEXTE['brett']}\": {brett and brett.name!r}")
if brett.description != TEXTE["lage"](0):
    fehler(f"the board describes itself as \"{brett.description}\", expected \"{TEXTE['lage'](0)}\"")
if not brett.getState().contains(pyatspi.STATE_FOCUSABLE):
    fehler("the board cannot hold the focus")

# What the reader is told while the game runs.
werte, beschreibungen = [], []


def gehoert(ereignis):
    if ereignis.source == brett:
        if ereignis.type == "object:property-change:accessible-value":
            werte.append(brett.queryValue().currentValue)
        elif ereignis.type == "object:property-change:accessible-description":
            beschreibungen.append(brett.description)


pyatspi.Registry.registerEventListener(gehoert, "object:property-change:accessible-value",
                                       "object:property-change:accessible-description")

# The first beginner board is the same at every start: without a key the
# snake runs straight along the top row, eats, and leaves the board.
fokussiere("Wuxo")
taste("F2")
warte(lambda: 1 in werte, 30, f"no report of length 1 after a meal: values {werte}")
warte(lambda: TEXTE["lage"](1) in beschreibungen, 10,
      f"no description \"{TEXTE['lage'](1)}\" after a meal: {beschreibungen}")


def statuszeile():
    """The label of the main window that tells the level and the length."""
    for o in alle(hauptfenster):
        if rolle(o) == pyatspi.ROLE_LABEL and TEXTE["status"](1) in o.name and o.getState().contains(pyatspi.STATE_SHOWING):
            return o
    return None


# A line of the window, not only the caption and the board, names the level
# and the length, in full screen too.
warte(statuszeile, 10, f"no label reads \"{TEXTE['status'](1)}\" after a meal: " +
      str([o.name for o in alle(hauptfenster) if rolle(o) == pyatspi.ROLE_LABEL]))
taste("F11")
warte(lambda: hauptfenster.getState().contains(pyatspi.STATE_SHOWING) and statuszeile(), 10,
      "the status line is gone in full screen")
taste("F11")
warte(lambda: TEXTE["ende"](laenge) in beschreibungen, 30,
      f"no \"{TEXTE['ende'](laenge)}\" at the end of the game: {beschreibungen}")

# --- the high-score list after the game

dialog = warte(lambda: fenster(TEXTE["liste"], (pyatspi.ROLE_DIALOG,)), 30, f"no high-score list \"{TEXTE['liste']}\"")
if hauptfenster.name != TEXTE["titel"](laenge):
    fehler(f"the main window is called \"{hauptfenster.name}\", expected \"{TEXTE['titel'](laenge)}\"")

liste = list(GESPEICHERT)
rang = next(k for k, (_, l) in enumerate(liste) if int(l) < laenge)
liste = liste[:rang] + [("", str(laenge))] + liste[rang:4]


def zeile_gelesen():
    teile = {(rolle(o), o.name): o for o in alle(dialog)}
    for k, (name, laenge_text) in enumerate(liste, start=1):
        if (pyatspi.ROLE_LABEL, TEXTE["rang"](k)) not in teile:
            return None
        feld = teile.get((pyatspi.ROLE_TEXT, TEXTE["name"](k)))
        if feld is None or feld.queryText().getText(0, -1) != name:
            return None
        if (pyatspi.ROLE_LABEL, TEXTE["laenge"](k, laenge_text)) not in teile:
            return None
    return teile


teile = warte(zeile_gelesen, 10, "the rows of the high-score list do not read as rank, name and length: " +
              str(sorted((o.getRoleName(), o.name,
                          o.queryText().getText(0, -1) if rolle(o) == pyatspi.ROLE_TEXT else "")
                         for o in alle(dialog))))
for kopf in TEXTE["kopf"]:
    if (pyatspi.ROLE_LABEL, kopf) not in teile:
        fehler(f"no column heading \"{kopf}\"")
for knopf in TEXTE["knoepfe"]:
    if (pyatspi.ROLE_PUSH_BUTTON, knopf) not in teile:
        fehler(f"no button \"{knopf}\"")
namenlos = [teile[(r, n)].getRoleName() for (r, n) in teile
            if not n and r not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_TEXT)]
if namenlos:
    fehler(f"parts of the high-score list without a name: {namenlos}")
# The prompt says the length in words and the rank, on the dialog and with
# the name field.
aufforderung = TEXTE["aufforderung"](laenge, rang + 1)
if not any(r == pyatspi.ROLE_LABEL and n.startswith(aufforderung) for (r, n) in teile):
    fehler(f"no prompt \"{aufforderung}…\" in the high-score list")
feld = teile[(pyatspi.ROLE_TEXT, TEXTE["name"](rang + 1))]
if not feld.description.startswith(aufforderung):
    fehler(f"the name field describes itself as \"{feld.description}\"")

# After Enter the board, which has the focus again, tells the rank.
fokussiere(TEXTE["liste"], "DIALOG")
taste("M", "i", "a", "Return")
warte(lambda: fenster(TEXTE["liste"], (pyatspi.ROLE_DIALOG,)) is None, 10, "Enter does not close the high-score list")
warte(lambda: brett.description == TEXTE["rang_erreicht"](rang + 1, laenge), 10,
      f"the board does not tell the rank: \"{brett.description}\"")

# --- the help, in the same language

fokussiere(TEXTE["titel"](laenge))
taste("F1")
hilfe = warte(lambda: fenster(TEXTE["hilfe"], (pyatspi.ROLE_FRAME,)), 10, f"no help window \"{TEXTE['hilfe']}\"")
seite = next((o for o in alle(hilfe) if o.name == TEXTE["hilfe"] and o != hilfe), None)
text = seite.queryText().getText(0, -1) if seite is not None else ""
if TEXTE["ziel"] not in text:
    fehler(f"the help does not read as a page \"{TEXTE['hilfe']}\" with \"{TEXTE['ziel']}\"")
# The tables read row by row, without the marks that only Qt knows.
unlesbar = sorted({f"U+{ord(z):04X}" for z in text if not z.isprintable() and z not in "\n\t"})
if unlesbar:
    fehler(f"the help's text holds characters no reader can speak: {unlesbar}")
if TEXTE["tastenzeile"] not in text:
    fehler(f"the keys table does not read as rows: no \"{TEXTE['tastenzeile']!r}\" in {text!r}")

# The desktop's key for quitting ends the game.
fokussiere(TEXTE["titel"](laenge))
taste("ctrl+q")
