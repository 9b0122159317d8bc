// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Laengentitel.h"

#include "game/Spielzustand.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace wuxo {

QString Laengentitel(const QString& Laengentext, std::uint64_t Laenge)
{
    if (Laenge == 0)
        return QString::fromLatin1(Anwendungstitel);
    // Only the choice of plural form needs the count; beyond what an int holds
    // every language uses its plural anyway.
    const int anzahl = static_cast<int>(std::min<std::uint64_t>(Laenge, INT_MAX));
    return QCoreApplication::translate("wuxo::Laengentitel", "%1 %2 Meter lang", "caption: title, length", anzahl)
        .arg(QLatin1String(Anwendungstitel), Laengentext);
}

} // namespace wuxo
