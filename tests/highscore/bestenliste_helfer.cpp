// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second copy of the game as far as the list is concerned, driven line by
// line on standard input, so that tests can interleave two processes that
// read, save and clear one list. Each command answers one line:
//   lies                     the list as the dialog shows it when it opens
//   speichere NAME PUNKTE    ranks the entry into the list as stored now,
//                            with a replay that names the player as the
//                            program that recorded it
//   speichere-halt NAME PUNKTE   the same, but stops inside the lock once
//                            the replay is written, answers "im Schloss"
//                            and goes on at the next line
//   loesche                  clears the list
// The answer is "ok", "ok RANG" for a saved entry ("ok -" when it did not
// rank), "liste NAME=LAENGE;…" or "fehler GRUND".
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenlistenspeicher.h"

#include <QCoreApplication>

#include <iostream>
#include <sstream>
#include <string>

using wuxo::Bestenliste;
using wuxo::Bestenlistenspeicher;
using wuxo::Speicherfehler;

namespace {

std::string Fehler(Speicherfehler fehler)
{
    static const char* const namen[] = {"KeinOrt", "KeineDatei", "FremdeDatei", "ZuGross",
                                        "Unlesbar", "Gesperrt",   "Unbeschreibbar"};
    return std::string("fehler ") + namen[static_cast<int>(fehler)];
}

std::string Speichere(const std::string& name, std::uint64_t punkte, bool halt)
{
    std::optional<std::size_t> zeile;
    const auto fehler = Bestenlistenspeicher::Speichere([&](Bestenliste& liste) {
        zeile = liste.TrageEin(punkte);
        if (zeile) {
            liste.Benenne(*zeile, QString::fromStdString(name));
            wuxo::Aufzeichnung aufzeichnung;
            aufzeichnung.Programmversion = name;
            aufzeichnung.Laenge = punkte;
            if (const auto datei = wuxo::Aufzeichnungsablage::Lege(aufzeichnung))
                liste.VerknuepfeAufzeichnung(*zeile, *datei);
        }
        if (halt) {
            std::cout << "im Schloss" << std::endl;
            std::string weiter;
            std::getline(std::cin, weiter);
        }
    });
    if (fehler)
        return Fehler(*fehler);
    return zeile ? "ok " + std::to_string(*zeile + 1) : "ok -";
}

std::string Antwort(const std::string& zeile)
{
    std::istringstream woerter(zeile);
    std::string befehl;
    woerter >> befehl;
    if (befehl == "lies") {
        const auto gelesen = Bestenlistenspeicher::Lies();
        if (gelesen.Fehler)
            return Fehler(*gelesen.Fehler);
        std::string liste = "liste";
        for (std::size_t rang = 0; rang < Bestenliste::Raenge; ++rang)
            liste += " " + gelesen.Liste[rang].Name.toStdString() + "=" + gelesen.Liste[rang].Laenge.toStdString();
        return liste;
    }
    if (befehl == "speichere" || befehl == "speichere-halt") {
        std::string name;
        std::uint64_t punkte = 0;
        woerter >> name >> punkte;
        return Speichere(name, punkte, befehl == "speichere-halt");
    }
    if (befehl == "loesche") {
        const auto fehler = Bestenlistenspeicher::Loesche();
        return fehler ? Fehler(*fehler) : "ok";
    }
    return "fehler unbekannter Befehl " + befehl;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication anwendung(argc, argv);
    std::cout << "bereit" << std::endl;
    for (std::string zeile; std::getline(std::cin, zeile);)
        std::cout << Antwort(zeile) << std::endl;
    return 0;
}
