// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What recording costs: a whole expert game, ten minutes of moves, played by
// the rules with its keys, once without and once with the recorder. The keys
// come from a player that seeks the nearest apple and keeps room to move;
// they are found before the measurement, so only the game is measured. The
// counters give the game's moves, keys and length and the size of its
// replay file.
//
// The difference is small against a busy machine's noise, so count
// instructions instead of time:
//   valgrind --tool=callgrind --toggle-collect='*SpielePartie*'
//     bench/bench_aufzeichnung --benchmark_filter=Profipartie
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep SpielePartie
// and divide by the games played (the counter "Partien").
#include "game/Aufzeichnung.h"
#include "game/Aufzeichnungsformat.h"
#include "game/NullFenster.h"
#include "game/Spiel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

using namespace wuxo;

namespace {

// Ten minutes at the expert's 100 ms a move.
constexpr int ZehnMinuten = 10 * 60 * 1000 / Profi.TickIntervallMs;

constexpr std::array<std::int16_t, 4> Richtungen{Rechts, Links, Unten, Oben};

std::uint16_t TasteFuer(std::int16_t richtung)
{
    switch (richtung) {
    case Rechts: return TastePfeilRechts;
    case Links: return TastePfeilLinks;
    case Unten: return TastePfeilUnten;
    default: break;
    }
    return TastePfeilOben;
}

// The head's own cell is empty on the grid, but the body follows it.
bool Frei(const Spielzustand& z, int x, int y)
{
    if (!z.ImSpielbereich(x, y) || (x == z.KopfX && y == z.KopfY))
        return false;
    const auto zelle = z.Spielfeld(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    return zelle == Leer || zelle == Futter;
}

// Free cells reachable from (x, y), counted up to `genug`.
int Raum(const Spielzustand& z, int x, int y, int genug)
{
    std::vector<bool> gesehen(static_cast<std::size_t>(z.AnzahlSpalten * z.AnzahlZeilen));
    std::deque<std::pair<int, int>> offen{{x, y}};
    gesehen[static_cast<std::size_t>(y * z.AnzahlSpalten + x)] = true;
    int anzahl = 0;
    while (!offen.empty() && anzahl < genug) {
        const auto [cx, cy] = offen.front();
        offen.pop_front();
        ++anzahl;
        for (const std::int16_t r : Richtungen) {
            std::int16_t nx = static_cast<std::int16_t>(cx), ny = static_cast<std::int16_t>(cy);
            Schritt(r, nx, ny);
            if (Frei(z, nx, ny) && !gesehen[static_cast<std::size_t>(ny * z.AnzahlSpalten + nx)]) {
                gesehen[static_cast<std::size_t>(ny * z.AnzahlSpalten + nx)] = true;
                offen.emplace_back(nx, ny);
            }
        }
    }
    return anzahl;
}

// The first step on a shortest way to an apple, if one can be reached.
std::optional<std::int16_t> ZumApfel(const Spielzustand& z)
{
    const auto breite = static_cast<std::size_t>(z.AnzahlSpalten);
    std::vector<std::int16_t> erster(breite * static_cast<std::size_t>(z.AnzahlZeilen), 0);
    std::deque<std::pair<std::int16_t, std::int16_t>> offen;
    for (const std::int16_t r : Richtungen) {
        std::int16_t x = z.KopfX, y = z.KopfY;
        Schritt(r, x, y);
        if (Frei(z, x, y) && erster[y * breite + x] == 0) {
            erster[y * breite + x] = r;
            offen.emplace_back(x, y);
        }
    }
    while (!offen.empty()) {
        const auto [x, y] = offen.front();
        offen.pop_front();
        if (z.Spielfeld(x, y) == Futter)
            return erster[y * breite + x];
        for (const std::int16_t r : Richtungen) {
            std::int16_t nx = x, ny = y;
            Schritt(r, nx, ny);
            if (Frei(z, nx, ny) && erster[ny * breite + nx] == 0) {
                erster[ny * breite + nx] = erster[y * breite + x];
                offen.emplace_back(nx, ny);
            }
        }
    }
    return std::nullopt;
}

// The way to the nearest apple while it leaves room for the snake, else the
// step with the most room.
std::int16_t Waehle(const Spielzustand& z)
{
    const int genug = 3 * static_cast<int>(z.Laenge) + 60;
    const auto raumNach = [&](std::int16_t r) {
        std::int16_t x = z.KopfX, y = z.KopfY;
        Schritt(r, x, y);
        return Frei(z, x, y) ? Raum(z, x, y, genug) : 0;
    };
    if (const auto r = ZumApfel(z); r && raumNach(*r) >= genug)
        return *r;
    std::int16_t beste = z.Richtung;
    int besterRaum = -1;
    for (const std::int16_t r : Richtungen)
        if (const int raum = raumNach(r); raum > besterRaum) {
            beste = r;
            besterRaum = raum;
        }
    return beste;
}

struct Partie {
    Spielzustand start;
    std::uint32_t zufall = 0;
    // The key for each move, 0 for none.
    std::vector<std::uint16_t> tasten;
};

Partie FindePartie()
{
    Spielzustand z;
    NullFenster fenster;
    Zufallsgenerator zufall;
    Spiel spiel(z, fenster, zufall);
    z.UebernimmStufe(Profi);
    spiel.InitSpielfeld();
    Partie partie{z, *spiel.Zufallszustand(), {}};
    while (fenster.spielenden == 0 && partie.tasten.size() < ZehnMinuten) {
        const std::int16_t richtung = Waehle(z);
        const std::uint16_t taste = richtung == z.Richtung ? 0 : TasteFuer(richtung);
        partie.tasten.push_back(taste);
        if (taste != 0)
            spiel.Steuere(taste);
        spiel.Tick();
    }
    return partie;
}

const Partie& DiePartie()
{
    static const Partie partie = FindePartie();
    return partie;
}

// Plays the game's keys, each before its move, as the timer and the keyboard
// would; recording into `aufzeichnung` if one is given.
[[gnu::noinline]] std::uint64_t SpielePartie(const Partie& partie, Aufzeichnung* aufzeichnung)
{
    Spielzustand z = partie.start;
    NullFenster fenster;
    Spiel spiel(z, fenster, Zufallsgenerator(partie.zufall));
    if (aufzeichnung)
        spiel.ZeichneAuf(*aufzeichnung);
    for (const std::uint16_t taste : partie.tasten) {
        if (taste != 0)
            spiel.Steuere(taste);
        spiel.Tick();
    }
    return z.Laenge;
}

void Profipartie(benchmark::State& state)
{
    const bool aufzeichnen = state.range(0) != 0;
    const Partie& partie = DiePartie();
    Aufzeichnung letzte;
    std::int64_t partien = 0;
    for (auto _ : state) {
        Aufzeichnung aufzeichnung;
        // Not const: Google Benchmark 1.8 keeps a value from the optimiser
        // only where it could change it.
        std::uint64_t laenge = SpielePartie(partie, aufzeichnen ? &aufzeichnung : nullptr);
        benchmark::DoNotOptimize(laenge);
        ++partien;
        if (aufzeichnen) {
            state.PauseTiming();
            letzte = std::move(aufzeichnung);
            state.ResumeTiming();
        }
    }
    state.counters["Partien"] = static_cast<double>(partien);
    state.counters["Zuege"] = static_cast<double>(partie.tasten.size());
    if (aufzeichnen) {
        state.counters["Tasten"] = static_cast<double>(letzte.Tasten.size());
        state.counters["Laenge"] = static_cast<double>(letzte.Laenge);
        state.counters["Bytes"] = static_cast<double>(Verpacke(letzte).size());
    }
}

} // namespace

BENCHMARK(Profipartie)->ArgName("aufzeichnen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
