// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Befehlszeile.h"

#include "game/Wiedergabe.h"
#include "highscore/Aufzeichnungsablage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace wuxo {
namespace {

// Settles the command line before a window is needed. BeantworteBefehlszeile parses the options
// and either returns, with the replay to show or with nothing, or ends the process. A check goes
// to PruefeWiederholung, which prints its result to standard output and exits with success; errors
// found here go through Scheitere to standard error with a failing exit status, so a script can
// tell the two apart.
[[noreturn]] void Scheitere(const QString& meldung)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(meldung));
    std::exit(EXIT_FAILURE);
}

QString Stufenname(std::uint8_t stufe)
{
    switch (stufe) {
    case 0: return QCoreApplication::translate("Befehlszeile", "Anfänger");
    case 1: return QCoreApplication::translate("Befehlszeile", "Fortgeschrittener");
    default: break;
    }
    // Every value from 2 up is named as the top level.
    return QCoreApplication::translate("Befehlszeile", "Profi");
}

// Plays the replay again as fast as the rules run and tells the level and
// the length on the last line; a file that cannot be played, or that the
// rules of this version play differently, ends with the reason.
[[noreturn]] void PruefeWiederholung(const QString& datei)
{
    const auto gelesen = Aufzeichnungsablage::Lies(datei);
    if (const auto* fehler = std::get_if<Abspielfehler>(&gelesen))
        Scheitere(QStringLiteral("%1: %2").arg(datei, Aufzeichnungsablage::Grund(*fehler)));
    const auto& aufzeichnung = std::get<Aufzeichnung>(gelesen);
    const auto laenge = PruefeAufzeichnung(aufzeichnung);
    if (!laenge)
        Scheitere(QCoreApplication::translate("Befehlszeile",
                                              "%1: Die Wiederholung stammt von Wuxo %2, dessen Regeln von diesen "
                                              "abweichen; ihre Länge lässt sich hier nicht nachspielen.")
                      .arg(datei, QString::fromStdString(aufzeichnung.Programmversion)));
    // The plural form is chosen by an int, while the length has 64 bits. Clamping keeps a huge
    // length from turning negative; the printed number is the full one.
    const int anzahl = static_cast<int>(std::min<std::uint64_t>(*laenge, INT_MAX));
    const QString ergebnis =
        QCoreApplication::translate("Befehlszeile", "%1, %2 Meter lang", "check: level, length", anzahl)
            .arg(Stufenname(aufzeichnung.Stufe), QString::number(*laenge));
    std::printf("%s\n", qPrintable(ergebnis));
    std::exit(EXIT_SUCCESS);
}

} // namespace

std::optional<QString> BeantworteBefehlszeile(const QCoreApplication& Anwendung)
{
    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(QCoreApplication::translate(
        "Befehlszeile", "Wuxo, ein Schlangenspiel. Ohne Optionen öffnet es sein Fenster."));
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
    const QString datei = QCoreApplication::translate("Befehlszeile", "DATEI");
    const QCommandLineOption ansehen(
        QStringLiteral("replay"),
        QCoreApplication::translate("Befehlszeile", "Zeigt die Wiederholung DATEI im Fenster."), datei);
    const QCommandLineOption pruefen(
        QStringLiteral("check-replay"),
        QCoreApplication::translate("Befehlszeile", "Spielt die Wiederholung DATEI ohne Fenster nach und nennt "
                                                    "Spielstärke und erreichte Länge."),
        datei);
    befehlszeile.addOption(ansehen);
    befehlszeile.addOption(pruefen);
    // Ends the process itself for help, version, an unknown option or a missing file name, so the
    // lines below see only well-formed options.
    befehlszeile.process(Anwendung);

    const QStringList argumente = befehlszeile.positionalArguments();
    if (!argumente.isEmpty())
        Scheitere(QCoreApplication::translate("Befehlszeile", "Unbekanntes Argument „%1“.")
                      .arg(argumente.constFirst()));
    // Does not return, so a check wins when both options are given.
    if (befehlszeile.isSet(pruefen))
        PruefeWiederholung(befehlszeile.value(pruefen));
    if (befehlszeile.isSet(ansehen))
        return befehlszeile.value(ansehen);
    // Nothing to replay: the caller starts without a file.
    return std::nullopt;
}

} // namespace wuxo
