// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one tick with and without a meal at each level, against a
// window that does nothing: the rules alone.
#include "game/Spiel.h"
#include "game/NullFenster.h"

#include <benchmark/benchmark.h>

using namespace wuxo;

namespace {

const Spielstaerke& Stufe(const benchmark::State& state)
{
    static constexpr Spielstaerke stufen[] = {Anfaenger, Fortgeschrittener, Profi};
    return stufen[state.range(0)];
}

// Keeps the snake running round the edge of the playing area, so it never
// leaves the board: only the direction is set between ticks.
void LenkeAmRand(Spielzustand& z)
{
    const int rechts = z.AnzahlSpalten - 1;
    const int unten = z.AnzahlZeilen - 1;
    if (z.KopfY == 0 && z.KopfX == rechts)
        z.Richtung = Unten;
    else if (z.KopfX == rechts && z.KopfY == unten)
        z.Richtung = Links;
    else if (z.KopfY == unten && z.KopfX == 0)
        z.Richtung = Oben;
    else if (z.KopfX == 0 && z.KopfY == 0)
        z.Richtung = Rechts;
}

// A board of the level with its snake and scattered foods, but no obstacles,
// which could block the snake's round.
void Aufbauen(Spiel& spiel, Spielzustand& z, const Spielstaerke& stufe)
{
    z.UebernimmStufe(stufe);
    z.StartHindernisse = 0;
    spiel.InitSpielfeld();
}

void TickOhneMahlzeit(benchmark::State& state)
{
    Spielzustand z;
    NullFenster fenster;
    Spiel spiel(z, fenster);
    Aufbauen(spiel, z, Stufe(state));
    // Clear the foods so every tick is a plain step.
    for (int x = 0; x < z.AnzahlSpalten; ++x)
        for (int y = 0; y < z.AnzahlZeilen; ++y)
            if (z.Spielfeld(x, y) == Futter)
                z.Spielfeld(x, y) = Leer;
    for (auto _ : state) {
        LenkeAmRand(z);
        spiel.Tick();
    }
    if (fenster.spielenden != 0)
        state.SkipWithError("die Schlange hat das Brett verlassen");
}

void TickMitMahlzeit(benchmark::State& state)
{
    Spielzustand z;
    NullFenster fenster;
    Spiel spiel(z, fenster);
    Aufbauen(spiel, z, Stufe(state));
    int mahlzeiten = 0;
    for (auto _ : state) {
        // The snake grows by one cell per meal; before it fills its round, a
        // fresh board is set up outside the measurement.
        if (++mahlzeiten == z.AnzahlSpalten + z.AnzahlZeilen) {
            state.PauseTiming();
            Aufbauen(spiel, z, Stufe(state));
            mahlzeiten = 1;
            state.ResumeTiming();
        }
        LenkeAmRand(z);
        std::int16_t x = z.KopfX, y = z.KopfY;
        Schritt(z.Richtung, x, y);
        z.Spielfeld(x, y) = Futter;
        spiel.Tick();
    }
    if (fenster.spielenden != 0)
        state.SkipWithError("die Schlange ist gegen etwas gelaufen");
}

} // namespace

BENCHMARK(TickOhneMahlzeit)->DenseRange(0, 2)->ArgName("stufe");
BENCHMARK(TickMitMahlzeit)->DenseRange(0, 2)->ArgName("stufe");

BENCHMARK_MAIN();
