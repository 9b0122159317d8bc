// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Wiedergabe.h"

#include "game/NullFenster.h"

#include <stdexcept>

namespace wuxo {

// Runs the rules a second time on a recording's start board and keys while they record themselves,
// so that the two recordings can be compared at the end. PruefeAufzeichnung drives the same replay
// in a loop against a window that shows nothing.
Wiedergabe::Wiedergabe(const Aufzeichnung& aufzeichnung, Spielzustand& z, Fenster& fenster)
    : aufzeichnung(aufzeichnung),
      fenster(fenster, spielVorbei),
      spiel(z, this->fenster, Zufallsgenerator(aufzeichnung.Zufallszustand))
{
    z = aufzeichnung.Start;
    this->fenster.SkaliereSpielfeld();
    this->fenster.ZeigeLaengeImTitel(z.Laenge);
    this->fenster.SpielFeldRefresh();
    // Comes after the copy into z, because recording takes its level and start from the board as
    // it stands.
    spiel.ZeichneAuf(nachgespielt);
}

void Wiedergabe::Tick()
{
    if (ZuEnde())
        return;
    // A key carries the number of the move it precedes, counted from 1: after 4 moves, the keys of
    // tick 5 are due.
    const auto tick = static_cast<int>(Ticks()) + 1;
    for (; naechsteTaste < aufzeichnung.Tasten.size() && aufzeichnung.Tasten[naechsteTaste].tick == tick;
         ++naechsteTaste)
        spiel.Steuere(aufzeichnung.Tasten[naechsteTaste].code);
    spiel.Tick();
}

bool Wiedergabe::WieAufgezeichnet() const
{
    // Making all the recorded moves is not enough: the game must also have ended.
    return spielVorbei && nachgespielt.Ticks == aufzeichnung.Ticks && nachgespielt.Laenge == aufzeichnung.Laenge &&
           nachgespielt.Tasten == aufzeichnung.Tasten;
}

std::optional<std::uint64_t> PruefeAufzeichnung(const Aufzeichnung& aufzeichnung)
{
    if (aufzeichnung.Regelstand != Aufzeichnung::AktuellerRegelstand)
        return std::nullopt;
    Spielzustand z;
    NullFenster fenster;
    try {
        Wiedergabe wiedergabe(aufzeichnung, z, fenster);
        while (!wiedergabe.ZuEnde())
            wiedergabe.Tick();
        if (!wiedergabe.WieAufgezeichnet())
            return std::nullopt;
    } catch (const std::out_of_range&) {
        // A board no game of these rules could have left: a snake whose
        // tail leads off the grid.
        return std::nullopt;
    }
    return aufzeichnung.Laenge;
}

} // namespace wuxo
