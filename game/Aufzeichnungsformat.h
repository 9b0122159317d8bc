// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace wuxo {

// Why bytes are no recording this program can play. docs/replay-format.md
// describes the format for other programs.
enum class Aufzeichnungsfehler {
    Fremd,          // not a recording at all
    Beschaedigt,    // the checksum does not match: damaged or cut off
    NeuereFassung,  // a later format than this program knows
    Unstimmig,      // the checksum matches, yet the content cannot be a game
};

// Larger than any game a player could play in a day at the expert level, far
// smaller than what a check could not replay within a moment.
inline constexpr std::size_t HoechstgroesseAufzeichnung = 256 * 1024;

inline constexpr std::string_view Aufzeichnungskennung = "WUXOREPL";
inline constexpr std::uint8_t Aufzeichnungsfassung = 1;

std::string Verpacke(const Aufzeichnung& aufzeichnung);
// Every fault is told apart as far as the bytes allow; a recording this
// program cannot play is never half read.
std::variant<Aufzeichnung, Aufzeichnungsfehler> Entpacke(std::string_view bytes);

// The checksum that ends a recording: CRC-32 as in zip and PNG.
std::uint32_t Pruefsumme(std::string_view bytes);

} // namespace wuxo
