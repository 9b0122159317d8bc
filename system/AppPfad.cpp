// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/AppPfad.h"

#include "system/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wuxo {

// Builds an ordered list of candidate folders, then takes the first one in which the wanted file
// exists; AppDatei feeds both steps from the running program.
QStringList Datenordner(const QString& Programmordner, const QString& DatenVomProgramm,
                        const QStringList& Datenwurzeln, const QString& DatenInWurzel)
{
    const QDir programm(Programmordner);
    // AppDateiIn relies on the installed folder being at index 1. From "/opt/bin" and
    // "../share/games/wuxo" it becomes "/opt/share/games/wuxo".
    QStringList ordner{QDir::cleanPath(Programmordner), QDir::cleanPath(programm.filePath(DatenVomProgramm))};
    for (const QString& wurzel : Datenwurzeln)
        ordner.append(QDir::cleanPath(QDir(wurzel).filePath(DatenInWurzel)));
    return ordner;
}

QString AppDateiIn(const QStringList& Ordner, const QString& Datei)
{
    for (const QString& ordner : Ordner) {
        const QFileInfo kandidat(QDir(ordner).filePath(Datei));
        if (kandidat.isFile())
            return kandidat.filePath();
    }
    // This path is returned unchecked, so opening it may still fail. With fewer than two folders,
    // value(1) gives an empty string instead of reading out of range.
    return QDir(Ordner.value(1)).filePath(Datei);
}

QString AppDatei(const QString& Datei)
{
    return AppDateiIn(Datenordner(QCoreApplication::applicationDirPath(), QLatin1String(DatenVomProgramm),
                                  QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                                  QLatin1String(DatenInDatenwurzel)),
                      Datei);
}

} // namespace wuxo
