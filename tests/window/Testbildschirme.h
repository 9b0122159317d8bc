// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QTemporaryDir>

// Has the offscreen platform show `bildschirme` (places and sizes in
// pixels) in place of its one small screen, for tests whose window sizes and
// places itself to the screen it opens on. To be called before the
// application object is made; `ordner` holds the description and must
// outlive the application. False when it cannot be written.
inline bool NimmTestbildschirme(const QTemporaryDir& ordner, const QList<QRect>& bildschirme)
{
    QJsonArray liste;
    for (const QRect& bildschirm : bildschirme) {
        liste.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("bildschirm-%1").arg(liste.size() + 1)},
                                 {QStringLiteral("x"), bildschirm.x()},
                                 {QStringLiteral("y"), bildschirm.y()},
                                 {QStringLiteral("width"), bildschirm.width()},
                                 {QStringLiteral("height"), bildschirm.height()}});
    }
    const QString pfad = ordner.filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (!ordner.isValid() || !datei.open(QIODevice::WriteOnly)
        || datei.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), liste}}).toJson()) < 0 || !datei.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pfad));
    return true;
}
