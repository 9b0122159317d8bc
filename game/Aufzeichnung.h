// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Spielzustand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wuxo {

// A key as the rules took it.
struct Tastendruck {
    // Taken just before this move; the game's first move is 1.
    int tick;
    // Virtual key code, as the rules' steering takes it.
    std::uint16_t code;

    bool operator==(const Tastendruck&) const = default;
};

// A whole game, enough to play it again move by move: the board and the
// random generator's state when it began, and each key that turned the snake
// with the move it was taken before. The rules decide everything else, so a
// version whose rules differ plays a different game: `Regelstand` tells.
struct Aufzeichnung {
    // Counted up whenever a recorded game would play differently.
    static constexpr std::uint8_t AktuellerRegelstand = 1;

    std::uint8_t Regelstand = AktuellerRegelstand;
    std::string Programmversion;
    // 0 beginner, 1 advanced, 2 expert: the index into `Stufen`.
    std::uint8_t Stufe = 0;
    std::uint32_t Zufallszustand = 0;
    // The whole game state before the first move, board included.
    Spielzustand Start;
    // In the order taken, so never a later move before an earlier one.
    std::vector<Tastendruck> Tasten;
    // The moves made; the last one ended the game.
    std::uint32_t Ticks = 0;
    std::uint64_t Laenge = 0;

    bool operator==(const Aufzeichnung&) const;
};

// The three levels in menu order; a recording names its level by index.
inline constexpr Spielstaerke Stufen[] = {Anfaenger, Fortgeschrittener, Profi};

// The index of the level whose board `z` has, if it has one of theirs.
std::optional<std::uint8_t> StufeVon(const Spielzustand& z);

} // namespace wuxo
