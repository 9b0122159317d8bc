// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace wuxo {

// Where the program's data file `Datei` ("STEP.WAV", "WUXO.HTML", …) lies:
// beside the executable when it is there, as in the build tree; otherwise in
// ../share/wuxo/ relative to the executable's folder, so an install can be
// moved to any prefix. Each file is looked for on its own, so one that is
// missing costs only itself. A file found in neither place is named at the
// installed place.
QString AppDateiIn(const QString& Programmordner, const QString& Datei);

// The rule above for the running executable.
QString AppDatei(const QString& Datei);

} // namespace wuxo
