// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Basisordner.h"

#include <QDir>

namespace wuxo {

// Tries the variable first and HOME second; an unset, empty or relative value fails the
// absolute-path test and falls through to the next step.
QString Basisordner(const char* variable, const QString& unterHeim)
{
    const QString ordner = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(ordner))
        return ordner;
    const QString heim = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(heim))
        return {};
    return heim + u'/' + unterHeim;
}

} // namespace wuxo
