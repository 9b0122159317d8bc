// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace wuxo {

// The caption that shows a score: the application title alone for 0,
// otherwise the title, `Laengentext` and "Meter lang" in the player's
// language. `Laenge` is the numeric value of `Laengentext` and chooses the
// singular or plural where the language has them.
QString Laengentitel(const QString& Laengentext, std::uint64_t Laenge);

} // namespace wuxo
