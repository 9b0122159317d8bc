// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace wuxo {

// The folders a data file ("STEP.WAV", "WUXO.HTML", …) is looked for in, in
// this order:
// - the program's own folder, as in the build tree;
// - the installed data folder as seen from the program's folder
//   (`DatenVomProgramm`, such as "../share/games/wuxo"), so an installed tree
//   may be moved as a whole;
// - `DatenInWurzel` (such as "games/wuxo") in each of the desktop's data
//   folders `Datenwurzeln`, the user's own first, for a program that was
//   moved away from its data.
QStringList Datenordner(const QString& Programmordner, const QString& DatenVomProgramm,
                        const QStringList& Datenwurzeln, const QString& DatenInWurzel);

// Where `Datei` lies: in the first of `Ordner` that holds it as a file. Each
// file is looked for on its own, so one that is missing costs only itself. A
// file found nowhere is named at the installed place, the second folder.
QString AppDateiIn(const QStringList& Ordner, const QString& Datei);

// The rule above for the running program, in the layout it was installed with.
QString AppDatei(const QString& Datei);

} // namespace wuxo
