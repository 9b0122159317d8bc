// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Abgesichert.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <exception>

namespace wuxo {

namespace {

// Reports the exception in flight under its own message or a fixed one, and remembers each
// reported text for the rest of the run.
void MeldeEinmal(const QString& fehler)
{
    static QSet<QString> gemeldet;
    if (gemeldet.contains(fehler))
        return;
    gemeldet.insert(fehler);
    qCritical("Wuxo: interner Fehler, das Spiel läuft weiter: %s", qUtf8Printable(fehler));
}

} // namespace

void MeldeAusnahme() noexcept
{
    try {
        // Rethrowing recovers the exception's type; with none in flight this would end the
        // program.
        throw;
    } catch (const std::exception& ausnahme) {
        MeldeEinmal(QString::fromLocal8Bit(ausnahme.what()));
    } catch (...) {
        MeldeEinmal(QStringLiteral("unbekannte Ausnahme"));
    }
}

} // namespace wuxo
