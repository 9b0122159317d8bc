// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the rules for a given number of ticks with keys, timer events and
// minimizing chosen by chance, nested the ways the window's event loop can
// nest them, and with a random source that also answers outside [0, 1). After
// every tick the snake must still be one unbroken chain from its tail to its
// head on the board, as long as its score says. Built with the sanitizers, a
// long run finds what no single game shows.
//
//   fuzz_regeln [ticks] [start]
#include "game/Spiel.h"
#include "game/NullFenster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>

using namespace wuxo;

namespace {

constexpr std::uint16_t Tasten[] = {TastePfeilLinks,    TastePfeilOben,     TastePfeilRechts,   TastePfeilUnten,
                                    TasteZiffernblock2, TasteZiffernblock4, TasteZiffernblock6, TasteZiffernblock8,
                                    0,                  65,                 0xFFFF};

// Mostly the key of a player who stays alive: on, or to a free cell beside
// the head; now and then any key at all, which ends most games.
std::uint16_t Spielerzug(const Spielzustand& z, std::mt19937& wuerfel)
{
    if (wuerfel() % 1024 == 0)
        return Tasten[wuerfel() % std::size(Tasten)];
    const auto frei = [&z](std::int16_t richtung) {
        std::int16_t x = z.KopfX, y = z.KopfY;
        Schritt(richtung, x, y);
        return z.ImSpielbereich(x, y) && (z.Spielfeld(x, y) == Leer || z.Spielfeld(x, y) == Futter);
    };
    if (frei(z.Richtung) && wuerfel() % 8 != 0)
        return 0;
    constexpr std::pair<std::int16_t, std::uint16_t> richtungen[] = {
        {Rechts, TastePfeilRechts}, {Links, TasteZiffernblock4}, {Unten, TastePfeilUnten}, {Oben, TasteZiffernblock8}};
    const auto erste = wuerfel() % std::size(richtungen);
    for (std::size_t i = 0; i < std::size(richtungen); ++i) {
        const auto& [richtung, taste] = richtungen[(erste + i) % std::size(richtungen)];
        if (frei(richtung))
            return taste;
    }
    return 0;
}

// A window whose event loop, when the rules let pending events run, may
// deliver a key or a timer event of its own, which the rules then meet nested
// inside the call that is running.
class LaunischesFenster : public NullFenster {
public:
    LaunischesFenster(const Spielzustand& z, std::mt19937& wuerfel) : z(z), wuerfel(wuerfel) {}

    Spiel* spiel = nullptr;

    void VerarbeiteAnstehendeEreignisse() override
    {
        if (!spiel || tiefe > 2)
            return;
        ++tiefe;
        switch (wuerfel() % 8) {
        case 0: spiel->Steuere(Spielerzug(z, wuerfel)); break;
        case 1: spiel->Tick(); break;
        default: break;
        }
        --tiefe;
    }

private:
    const Spielzustand& z;
    std::mt19937& wuerfel;
    int tiefe = 0;
};

float Zufallswert(std::mt19937& wuerfel)
{
    switch (wuerfel() % 64) {
    case 0: return std::nextafter(1.0f, 0.0f);
    case 1: return 1.0f;
    case 2: return -0.25f;
    case 3: return 7.5f;
    case 4: return std::numeric_limits<float>::quiet_NaN();
    case 5: return std::numeric_limits<float>::infinity();
    default: return std::uniform_real_distribution<float>(0.0f, 1.0f)(wuerfel);
    }
}

// Empty when the board holds a whole snake; else what is wrong with it. The
// whole board is only looked at when `ganz`, since that costs more than the
// tick.
std::string PruefeSchlange(const Spielzustand& z, bool ganz)
{
    std::ostringstream fehler;
    int koerper = 0;
    for (int x = 0; ganz && x < z.Spielfeld.Breite(); ++x)
        for (int y = 0; y < z.Spielfeld.Hoehe(); ++y) {
            const std::int16_t zelle = z.Spielfeld(x, y);
            if (zelle >= Rechts && zelle <= Oben)
                ++koerper;
            else if (zelle != Leer && zelle != Futter && zelle != Hindernis)
                fehler << "Zelle (" << x << ", " << y << ") hält " << zelle << ". ";
        }
    if (ganz && static_cast<std::uint64_t>(koerper) != z.Laenge + 2)
        fehler << koerper << " Körperzellen bei Länge " << z.Laenge << ". ";
    std::int16_t x = z.SchwanzX, y = z.SchwanzY;
    for (std::uint64_t schritt = 0; schritt < z.Laenge + 2; ++schritt) {
        if (!z.ImSpielbereich(x, y)) {
            fehler << "Die Kette verlässt das Spielfeld bei (" << x << ", " << y << "). ";
            break;
        }
        Schritt(z.Spielfeld(x, y), x, y);
    }
    if (x != z.KopfX || y != z.KopfY)
        fehler << "Die Kette vom Schwanz endet bei (" << x << ", " << y << "), der Kopf steht bei (" << z.KopfX
               << ", " << z.KopfY << "). ";
    return fehler.str();
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t ticks = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20000;
    const auto start = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);

    std::mt19937 wuerfel(start);
    Spielzustand z;
    LaunischesFenster fenster(z, wuerfel);
    Spiel spiel(z, fenster, [&wuerfel] { return Zufallswert(wuerfel); });
    fenster.spiel = &spiel;

    std::uint64_t getickt = 0, partien = 0, fehler = 0, laengste = 0;
    while (getickt < ticks && fehler < 10) {
        z.UebernimmStufe(Stufen[wuerfel() % std::size(Stufen)]);
        fenster.spielenden = 0;
        fenster.minimiert = false;
        ++partien;
        try {
            spiel.InitSpielfeld();
            // A game ends when the snake dies or, going round in circles, after
            // a while of its own.
            const std::uint64_t dauer = 1 + wuerfel() % 20000;
            for (std::uint64_t tick = 0; tick < dauer && fenster.spielenden == 0 && getickt < ticks; ++tick) {
                if (const std::uint16_t taste = Spielerzug(z, wuerfel))
                    spiel.Steuere(taste);
                if (wuerfel() % 200 == 0)
                    fenster.minimiert = !fenster.minimiert;
                spiel.Tick();
                ++getickt;
                laengste = std::max(laengste, z.Laenge);
                if (fenster.spielenden != 0)
                    break;
                if (const std::string falsch = PruefeSchlange(z, tick % 64 == 0); !falsch.empty()) {
                    ++fehler;
                    std::cerr << "Partie " << partien << ", Tick " << tick << ": " << falsch << '\n';
                    break;
                }
            }
        } catch (const std::exception& ausnahme) {
            ++fehler;
            std::cerr << "Partie " << partien << ": " << ausnahme.what() << '\n';
        }
    }
    std::cout << getickt << " Ticks in " << partien << " Partien, längste Schlange " << laengste << ", " << fehler
              << " Fehler (Start " << start << ")\n";
    return fehler == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
