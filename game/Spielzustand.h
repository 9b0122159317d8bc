// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace wuxo {

inline constexpr const char* Anwendungstitel = "Wuxo";

// Windows are laid out in twips, 1/1440 inch: 15 of them make one logical
// pixel, which Qt scales for the screen.
inline constexpr int TwipsProPixel = 15;

// Cell codes of the board. The four body codes double as direction codes:
// a body cell names the step from it to the next segment towards the head.
enum Zelle : std::int16_t {
    Leer = 0,
    Rechts = 1,
    Links = 2,
    Unten = 3,
    Oben = 4,
    Futter = 10,
    Hindernis = 11,
};

// Moves (x, y) one cell in `richtung`; any code but a direction leaves it.
inline void Schritt(std::int16_t richtung, std::int16_t& x, std::int16_t& y)
{
    switch (richtung) {
    case Rechts: ++x; break;
    case Links: --x; break;
    case Unten: ++y; break;
    case Oben: --y; break;
    default: break;
    }
}

struct Spielstaerke {
    std::int16_t AnzahlSpalten;
    std::int16_t AnzahlZeilen;
    std::int16_t StartFutter;
    std::int16_t StartHindernisse;
    std::int32_t TickIntervallMs;
};

inline constexpr Spielstaerke Anfaenger{24, 16, 30, 30, 400};
inline constexpr Spielstaerke Fortgeschrittener{40, 30, 50, 50, 200};
inline constexpr Spielstaerke Profi{70, 50, 100, 200, 100};

// The grid holds one spare column and one spare row beyond the playing area.
// Every access is checked: a cell outside the grid is a programming error and
// must never silently hit a neighbouring cell or foreign memory.
class Spielfeld {
public:
    Spielfeld() = default;
    Spielfeld(std::int16_t spalten, std::int16_t zeilen);

    std::int16_t Breite() const { return breite; }
    std::int16_t Hoehe() const { return hoehe; }
    bool Enthaelt(int x, int y) const { return x >= 0 && y >= 0 && x < breite && y < hoehe; }

    std::int16_t& operator()(int x, int y) { return zellen[Index(x, y)]; }
    std::int16_t operator()(int x, int y) const { return zellen[Index(x, y)]; }

    bool operator==(const Spielfeld&) const = default;

private:
    std::size_t Index(int x, int y) const;

    std::int16_t breite = 0;
    std::int16_t hoehe = 0;
    std::vector<std::int16_t> zellen;
};

struct Spielzustand {
    std::int16_t AnzahlSpalten = 0;
    std::int16_t AnzahlZeilen = 0;
    std::int16_t StartFutter = 0;
    std::int16_t StartHindernisse = 0;
    wuxo::Spielfeld Spielfeld;
    std::int16_t KopfX = 0;
    std::int16_t KopfY = 0;
    std::int16_t SchwanzX = 0;
    std::int16_t SchwanzY = 0;
    std::int16_t Richtung = Rechts;
    std::uint64_t Laenge = 0;

    bool operator==(const Spielzustand&) const = default;

    void UebernimmStufe(const Spielstaerke& stufe);
    // True when (X, Y) lies in the playing area the snake may enter.
    bool ImSpielbereich(int x, int y) const { return x >= 0 && y >= 0 && x < AnzahlSpalten && y < AnzahlZeilen; }
};

// The score as the captions, the high-score dialog and the store show it.
std::string Laengentext(std::uint64_t laenge);

} // namespace wuxo
