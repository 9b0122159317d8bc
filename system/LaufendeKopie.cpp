// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/LaufendeKopie.h"

#include <QDir>
#include <QStandardPaths>

namespace wuxo {

LaufendeKopie::LaufendeKopie()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder every copy counts as the first: they open
    // where a single copy would, as before there were numbers.
    if (ordner.isEmpty())
        return;
    for (int kandidat = 0; kandidat < Hoechstens; ++kandidat) {
        auto datei = std::make_unique<QLockFile>(QDir(ordner).filePath(QStringLiteral("wuxo-%1.lock").arg(kandidat)));
        // A copy may run for days; only a holder that is gone gives up its
        // number, never one that merely held it long.
        datei->setStaleLockTime(0);
        if (datei->tryLock(0)) {
            sperre = std::move(datei);
            nummer = kandidat;
            return;
        }
        // A folder that takes no lock files counts no further.
        if (datei->error() != QLockFile::LockFailedError) {
            nummer = kandidat;
            return;
        }
    }
    nummer = Hoechstens - 1;
}

LaufendeKopie::~LaufendeKopie() = default;

void LaufendeKopie::GibFrei()
{
    sperre.reset();
}

} // namespace wuxo
