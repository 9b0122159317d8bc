// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Spielzustand.h"

namespace wuxo {

// Sizes the board grid with its spare row and column, checks every cell lookup against the grid's
// bounds, and copies a level's figures into the game state, all but its tick interval.
Spielfeld::Spielfeld(std::int16_t spalten, std::int16_t zeilen)
    : breite(static_cast<std::int16_t>(spalten + 1)),
      hoehe(static_cast<std::int16_t>(zeilen + 1)),
      zellen(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), Leer)
{
}

std::size_t Spielfeld::Index(int x, int y) const
{
    if (!Enthaelt(x, y))
        throw std::out_of_range("Zelle (" + std::to_string(x) + ", " + std::to_string(y) + ") liegt außerhalb des Spielfelds");
    // Cells lie column by column: with 16 rows hoehe is 17, so (2, 3) lands at 2 * 17 + 3 = 37.
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(hoehe) + static_cast<std::size_t>(y);
}

void Spielzustand::UebernimmStufe(const Spielstaerke& stufe)
{
    AnzahlSpalten = stufe.AnzahlSpalten;
    AnzahlZeilen = stufe.AnzahlZeilen;
    StartFutter = stufe.StartFutter;
    StartHindernisse = stufe.StartHindernisse;
}

std::string Laengentext(std::uint64_t laenge)
{
    return std::to_string(laenge);
}

} // namespace wuxo
