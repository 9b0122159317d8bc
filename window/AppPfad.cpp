// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/AppPfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace wuxo {

// Finds data files from a folder passed in, so the rule can be used without a running application.
QString AppDateiIn(const QString& Programmordner, const QString& Datei)
{
    const QDir ordner(Programmordner);
    const QFileInfo daneben(ordner.filePath(Datei));
    if (daneben.isFile())
        return daneben.filePath();
    // Removes the dots by text alone: /usr/bin gives /usr/share/wuxo/STEP.WAV.
    return QDir::cleanPath(ordner.filePath(QStringLiteral("../share/wuxo/") + Datei));
}

QString AppDatei(const QString& Datei)
{
    return AppDateiIn(QCoreApplication::applicationDirPath(), Datei);
}

} // namespace wuxo
