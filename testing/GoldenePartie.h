// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxo {

// A game played by the rules as a player plays it after starting the program:
// the level, the keys pressed and the ticks that ran, and what came of it.
// Golden games are kept as text, inputs and outcome side by side, so that a
// change of the rules shows as a diff of boards.
struct Spielausgang {
    struct Ende {
        // The tick that called the game-over sequence, and where the head
        // then was: off the grid, on an obstacle or on the body.
        int tick;
        std::int16_t KopfX;
        std::int16_t KopfY;

        bool operator==(const Ende&) const = default;
    };

    std::uint64_t Laenge = 0;
    std::optional<Ende> ende;
    // The whole grid, spare column and row included, one string per row
    // from the top: see `Zeichen` in the .cpp for the characters.
    std::vector<std::string> brett;

    bool operator==(const Spielausgang&) const = default;
};

struct GoldenePartie {
    // The comment and blank lines above the game in its file, kept as they are.
    std::vector<std::string> kommentar;
    std::string name;
    // "Anfaenger", "Fortgeschrittener" or "Profi".
    std::string stufe;
    std::vector<Tastendruck> tasten;
    int ticks = 0;
    // As stored; `Spiele` tells what the rules make of the inputs.
    Spielausgang ausgang;
};

// Plays the game against a window that does nothing: the program's start sets
// up the beginner board, another level is then chosen from the menu (which
// sets up its board from the same random source), and the game starts. The
// ticks stop when one of them ends the game. With `aufzeichnung`, the game is
// recorded into it as the program records it.
Spielausgang Spiele(const GoldenePartie& partie, Aufzeichnung* aufzeichnung = nullptr);
// Plays a recording again, against a window that does nothing.
Spielausgang Spiele(const Aufzeichnung& aufzeichnung);

// Throws std::runtime_error naming the line of anything it cannot read, so a
// damaged file fails loudly instead of losing games.
std::vector<GoldenePartie> LiesPartien(std::istream& text);
void SchreibePartien(std::ostream& text, const std::vector<GoldenePartie>& partien);

// The games of a golden file, or one of them by name; throws when the file
// or the game is missing.
std::vector<GoldenePartie> LiesPartien(const std::string& datei);
GoldenePartie LiesPartie(const std::string& datei, std::string_view name);

// The outcome as the file writes it, for messages and comparisons.
std::string AlsText(const Spielausgang& ausgang);

} // namespace wuxo
