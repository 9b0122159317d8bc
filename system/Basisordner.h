// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace wuxo {

// The player's base folder that the environment variable `variable` names,
// as the XDG base directory rules have it: an absolute path only, else
// `unterHeim` below HOME. Empty when neither is absolute, so that nothing is
// written relative to wherever the program was started.
QString Basisordner(const char* variable, const QString& unterHeim);

} // namespace wuxo
