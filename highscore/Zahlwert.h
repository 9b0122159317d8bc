// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <cstdint>

namespace wuxo {

// The number a text begins with, 0 when it begins with no digit. Stored lists
// may hold anything, so a run of digits too long for 64 bits saturates at the
// largest count instead of wrapping round to a small one.
std::uint64_t Zahlwert(QStringView text);

} // namespace wuxo
