// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace wuxo {

void BeantworteBefehlszeile(const QCoreApplication& Anwendung)
{
    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(QCoreApplication::translate(
        "Befehlszeile", "Wuxo, ein Schlangenspiel. Ohne Optionen öffnet es sein Fenster."));
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
    befehlszeile.process(Anwendung);

    const QStringList argumente = befehlszeile.positionalArguments();
    if (!argumente.isEmpty()) {
        const QString meldung = QCoreApplication::translate("Befehlszeile", "Unbekanntes Argument „%1“.")
                                    .arg(argumente.constFirst());
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(meldung));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace wuxo
