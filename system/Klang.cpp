// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Klang.h"

#include "system/Datendatei.h"
#include "system/Effekt.h"
#include "system/Klangserver.h"

#include <QCoreApplication>

#include <map>

namespace wuxo {

namespace {

// The effects last a second at most and weigh about 100 KB together. A file
// of many megabytes at their place is not one of them; neither is one that
// unpacks to more sound than a voice holds.
constexpr qint64 HoechsteKlangdatei = 4 << 20;
constexpr std::size_t HoechsteKlangBytes = 2 << 20;

} // namespace

Klang::Klang(Fundort fundort, QObject* eltern)
    : QObject(eltern),
      fundort(std::move(fundort))
{
}

Klang::~Klang() = default;

void Klang::Starte()
{
    if (server)
        return;
    std::map<QString, Effekt> effekte;
    for (const QString& datei : {QStringLiteral("STEP.WAV"), QStringLiteral("FUTTER.WAV"), QStringLiteral("ENDE.WAV")}) {
        if (const auto inhalt = LiesDatendatei(fundort(datei), HoechsteKlangdatei)) {
            if (auto effekt = DekodiereEffekt(*inhalt, HoechsteKlangBytes))
                effekte.emplace(datei, std::move(*effekt));
        }
    }
    // The voices' name in the desktop's volume control.
    const QByteArray stromname = QCoreApplication::translate("wuxo::Klang", "Klänge").toUtf8();
    server = std::make_unique<Klangserver>(std::move(effekte), stromname, [this](bool erreichbar) {
        QMetaObject::invokeMethod(
            this,
            [this, erreichbar] {
                verfuegbar = erreichbar;
                emit VerfuegbarGeaendert(erreichbar);
            },
            Qt::QueuedConnection);
    });
    server->Schalte(an);
}

void Klang::Spiele(const QString& Datei)
{
    if (server)
        server->Spiele(Datei);
}

void Klang::Schalte(bool an_)
{
    an = an_;
    if (server)
        server->Schalte(an);
}

} // namespace wuxo
