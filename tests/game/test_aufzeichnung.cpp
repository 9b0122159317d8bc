// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Recording a game and playing it again: the replay must reach the board the
// game reached, at every move, and no damaged recording may be played.
#include "game/Aufzeichnungsformat.h"
#include "game/NullFenster.h"
#include "game/Wiedergabe.h"
#include "testing/GoldenePartie.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace wuxo;

namespace wuxo {
void PrintTo(const GoldenePartie& partie, std::ostream* aus) { *aus << partie.name; }
} // namespace wuxo

namespace {

Aufzeichnung DurchDieDatei(const Aufzeichnung& aufzeichnung)
{
    const auto gelesen = Entpacke(Verpacke(aufzeichnung));
    if (const auto* fehler = std::get_if<Aufzeichnungsfehler>(&gelesen))
        throw std::runtime_error("recording not read back: " + std::to_string(static_cast<int>(*fehler)));
    return std::get<Aufzeichnung>(gelesen);
}

// A fingerprint of the whole game state, board included.
std::uint64_t Fingerabdruck(const Spielzustand& z)
{
    std::uint64_t h = 1469598103934665603u;
    const auto mische = [&h](std::int64_t wert) { h = (h ^ static_cast<std::uint64_t>(wert)) * 1099511628211u; };
    for (int x = 0; x < z.Spielfeld.Breite(); ++x)
        for (int y = 0; y < z.Spielfeld.Hoehe(); ++y)
            mische(z.Spielfeld(x, y));
    for (const std::int64_t wert : {std::int64_t{z.KopfX}, std::int64_t{z.KopfY}, std::int64_t{z.SchwanzX},
                                    std::int64_t{z.SchwanzY}, std::int64_t{z.Richtung},
                                    static_cast<std::int64_t>(z.Laenge)})
        mische(wert);
    return h;
}

} // namespace

// The golden games, recorded as the program records them, written to bytes
// and read back, play again to the golden outcome.
class GoldenePartieAufgezeichnet : public ::testing::TestWithParam<GoldenePartie> {};

TEST_P(GoldenePartieAufgezeichnet, ErreichtDasGoldeneErgebnis)
{
    const GoldenePartie& partie = GetParam();
    Aufzeichnung aufzeichnung;
    aufzeichnung.Programmversion = "test";
    const Spielausgang gespielt = Spiele(partie, &aufzeichnung);
    ASSERT_EQ(AlsText(gespielt), AlsText(partie.ausgang));

    const Aufzeichnung gelesen = DurchDieDatei(aufzeichnung);
    EXPECT_EQ(gelesen, aufzeichnung);
    EXPECT_EQ(AlsText(Spiele(gelesen)), AlsText(partie.ausgang));
    if (partie.ausgang.ende) {
        EXPECT_EQ(PruefeAufzeichnung(gelesen), partie.ausgang.Laenge);
    }
}

INSTANTIATE_TEST_SUITE_P(Datei, GoldenePartieAufgezeichnet,
                         ::testing::ValuesIn(LiesPartien(WUXO_GOLDENE_PARTIEN)),
                         [](const auto& info) { return info.param.name; });

// Many games at every level, steered by a player who mostly avoids death but
// also presses at random, repeats keys, presses keys that do not steer, leaves
// the window minimized for a tick now and then and sometimes changes the
// level in the middle of a game. Each game is recorded, written and read
// back, and replayed: the board after every replayed move is the board after
// the same move of the game.
class ZufaelligePartien : public ::testing::TestWithParam<int> {};

TEST_P(ZufaelligePartien, ErreichenBeiJedemZugDasselbeBrett)
{
    const int stufe = GetParam();
    constexpr int Partien = 60;
    constexpr int HoechstensTicks = 4000;
    // Left, up, right, down, twice, and a key that does not steer.
    const std::uint16_t tasten[] = {TastePfeilLinks,    TastePfeilOben,     TastePfeilRechts,   TastePfeilUnten,
                                    TasteZiffernblock4, TasteZiffernblock8, TasteZiffernblock6, TasteZiffernblock2,
                                    65};
    for (int partie = 0; partie < Partien; ++partie) {
        SCOPED_TRACE("game " + std::to_string(partie) + " at level " + std::to_string(stufe));
        std::mt19937 wuerfel(static_cast<std::uint32_t>(1000 * stufe + partie));
        const auto wahrscheinlich = [&wuerfel](double p) { return std::bernoulli_distribution(p)(wuerfel); };

        Spielzustand z;
        NullFenster fenster;
        Spiel spiel(z, fenster, Zufallsgenerator(static_cast<std::uint32_t>(wuerfel()) | 1u));
        z.UebernimmStufe(Stufen[stufe]);
        spiel.InitSpielfeld();
        Aufzeichnung aufzeichnung;
        ASSERT_TRUE(spiel.ZeichneAuf(aufzeichnung));

        std::vector<std::uint64_t> verlauf;
        for (int tick = 0; tick < HoechstensTicks && fenster.spielenden == 0; ++tick) {
            // Mostly turns only to a free cell, and when the way ahead is
            // blocked; now and then presses anything, up to three keys.
            if (wahrscheinlich(0.01)) {
                std::uniform_int_distribution<std::size_t> irgendeine(0, std::size(tasten) - 1);
                for (int i = std::uniform_int_distribution(1, 3)(wuerfel); i > 0; --i)
                    spiel.Steuere(tasten[irgendeine(wuerfel)]);
            } else if (!wahrscheinlich(0.003)) {
                const auto frei = [&z](std::int16_t richtung) {
                    std::int16_t x = z.KopfX, y = z.KopfY;
                    Schritt(richtung, x, y);
                    return z.ImSpielbereich(x, y) && (z.Spielfeld(x, y) == Leer || z.Spielfeld(x, y) == Futter);
                };
                if (!frei(z.Richtung) || wahrscheinlich(0.15)) {
                    std::vector<std::uint16_t> wege;
                    for (std::size_t i = 0; i < 8; ++i)
                        if (frei(static_cast<std::int16_t>(i % 4 == 0   ? Links
                                                           : i % 4 == 1 ? Oben
                                                           : i % 4 == 2 ? Rechts
                                                                        : Unten)))
                            wege.push_back(tasten[i]);
                    if (!wege.empty())
                        spiel.Steuere(wege[std::uniform_int_distribution<std::size_t>(0, wege.size() - 1)(wuerfel)]);
                }
            }
            if (wahrscheinlich(0.002)) {
                // The game goes on from a fresh board, and so does the recording.
                z.UebernimmStufe(Stufen[std::uniform_int_distribution(0, 2)(wuerfel)]);
                spiel.InitSpielfeld();
                verlauf.clear();
                ASSERT_EQ(aufzeichnung.Start, z);
            }
            fenster.minimiert = wahrscheinlich(0.02);
            const std::uint32_t vorher = aufzeichnung.Ticks;
            spiel.Tick();
            if (aufzeichnung.Ticks != vorher)
                verlauf.push_back(Fingerabdruck(z));
        }
        ASSERT_EQ(verlauf.size(), aufzeichnung.Ticks);
        ASSERT_GT(aufzeichnung.Ticks, 0u);

        const Aufzeichnung gelesen = DurchDieDatei(aufzeichnung);
        Spielzustand nachgespielt;
        NullFenster anderesFenster;
        Wiedergabe wiedergabe(gelesen, nachgespielt, anderesFenster);
        while (!wiedergabe.ZuEnde()) {
            anderesFenster.minimiert = wahrscheinlich(0.02);
            const std::uint32_t vorher = wiedergabe.Ticks();
            wiedergabe.Tick();
            if (wiedergabe.Ticks() != vorher) {
                ASSERT_EQ(Fingerabdruck(nachgespielt), verlauf.at(wiedergabe.Ticks() - 1))
                    << "move " << wiedergabe.Ticks() << " of " << aufzeichnung.Ticks;
            }
        }
        ASSERT_EQ(wiedergabe.Ticks(), aufzeichnung.Ticks);
        if (fenster.spielenden > 0) {
            EXPECT_TRUE(wiedergabe.WieAufgezeichnet());
            EXPECT_EQ(PruefeAufzeichnung(gelesen), z.Laenge);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stufen, ZufaelligePartien, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(info.param == 0   ? "Anfaenger"
                                                                   : info.param == 1 ? "Fortgeschrittener"
                                                                                     : "Profi"); });

// A recording of a real game: the first golden game.
class KaputteAufzeichnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        aufzeichnung.Programmversion = "1.00";
        Spiele(LiesPartien(WUXO_GOLDENE_PARTIEN).front(), &aufzeichnung);
        bytes = Verpacke(aufzeichnung);
    }

    // The bytes with `aendere` applied to the recording's content, under a
    // fresh checksum: as damage that went past the checksum, or a hostile file.
    static std::string NeuGeprueft(std::string bytes, const std::function<void(std::string&)>& aendere)
    {
        bytes.resize(bytes.size() - 4);
        aendere(bytes);
        const std::uint32_t summe = Pruefsumme(bytes);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(summe >> (8 * i)));
        return bytes;
    }

    static std::optional<Aufzeichnungsfehler> Fehler(std::string_view bytes)
    {
        const auto gelesen = Entpacke(bytes);
        if (const auto* fehler = std::get_if<Aufzeichnungsfehler>(&gelesen))
            return *fehler;
        return std::nullopt;
    }

    Aufzeichnung aufzeichnung;
    std::string bytes;
};

TEST_F(KaputteAufzeichnung, JedesAbgeschnitteneStueckIstBeschaedigtOderFremd)
{
    for (std::size_t laenge = 0; laenge < bytes.size(); ++laenge) {
        const auto fehler = Fehler(std::string_view(bytes).substr(0, laenge));
        ASSERT_TRUE(fehler == Aufzeichnungsfehler::Beschaedigt || fehler == Aufzeichnungsfehler::Fremd)
            << "cut to " << laenge << " bytes";
    }
}

TEST_F(KaputteAufzeichnung, JedesGekippteBitFaelltAuf)
{
    for (std::size_t stelle = 0; stelle < bytes.size() * 8; ++stelle) {
        std::string kaputt = bytes;
        kaputt[stelle / 8] = static_cast<char>(kaputt[stelle / 8] ^ (1 << (stelle % 8)));
        ASSERT_TRUE(Fehler(kaputt).has_value()) << "bit " << stelle;
    }
}

struct Schaden {
    const char* name;
    // Applied to the content without the checksum.
    std::function<void(std::string&)> aendere;
    Aufzeichnungsfehler erwartet;
};

class KaputteAufzeichnungen : public KaputteAufzeichnung, public ::testing::WithParamInterface<Schaden> {};

TEST_P(KaputteAufzeichnungen, WerdenMitIhremGrundAbgewiesen)
{
    EXPECT_EQ(Fehler(NeuGeprueft(bytes, GetParam().aendere)), GetParam().erwartet);
}

namespace {
// Where the fields stand in the bytes of the first golden game's recording
// (version "1.00"): the header, then regel, version, level and generator.
constexpr std::size_t Fassung = 8, Regeln = 9, Stufe = 15, Ticks = 20;
constexpr std::size_t Richtung = 22, KopfX = 24;
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaputteAufzeichnungen,
    ::testing::Values(
        Schaden{"FremdeKennung", [](std::string& b) { b[0] = 'X'; }, Aufzeichnungsfehler::Fremd},
        Schaden{"FassungNull", [](std::string& b) { b[Fassung] = 0; }, Aufzeichnungsfehler::Fremd},
        Schaden{"NeuereFassung", [](std::string& b) { b[Fassung] = 2; }, Aufzeichnungsfehler::NeuereFassung},
        Schaden{"UnbekannteStufe", [](std::string& b) { b[Stufe] = 3; }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"KeineRichtung", [](std::string& b) { b[Richtung] = 5; }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"KopfNebenDemBrett", [](std::string& b) { b[KopfX] = 24; }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"KeinZug", [](std::string& b) { b[Ticks] = 0; }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"MehrZuegeAlsEinGeraderLaufErlaubt", [](std::string& b) { b[Ticks] = 100; },
                Aufzeichnungsfehler::Unstimmig},
        Schaden{"ZahlOhneEnde", [](std::string& b) { b.append(20, '\xff'); }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"AngehaengteBytes", [](std::string& b) { b.push_back('\0'); }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"LeererRest", [](std::string& b) { b.resize(Regeln + 1); }, Aufzeichnungsfehler::Unstimmig},
        Schaden{"VersionMitSteuerzeichen",
                [](std::string& b) {
                    b[Regeln + 1] = 1;
                    b[Regeln + 2] = '\n';
                },
                Aufzeichnungsfehler::Unstimmig}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KaputteAufzeichnung, DieUrschriftWirdGelesen)
{
    // The offsets above point at what they name.
    ASSERT_EQ(bytes.substr(Regeln + 2, 4), "1.00");
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[Stufe]), 0);
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[Ticks]), aufzeichnung.Ticks);
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[Richtung]), Rechts);
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[KopfX]), 2);
    EXPECT_EQ(Fehler(bytes), std::nullopt);
}

// A replay whose rules differ says so rather than giving a wrong length:
// another rules version, or a game that does not play out as recorded.
TEST_F(KaputteAufzeichnung, AndereRegelnGebenKeineLaenge)
{
    ASSERT_EQ(PruefeAufzeichnung(aufzeichnung), aufzeichnung.Laenge);

    Aufzeichnung andereRegeln = aufzeichnung;
    ++andereRegeln.Regelstand;
    EXPECT_EQ(PruefeAufzeichnung(DurchDieDatei(andereRegeln)), std::nullopt);

    Aufzeichnung laenger = aufzeichnung;
    ++laenger.Laenge;
    EXPECT_EQ(PruefeAufzeichnung(DurchDieDatei(laenger)), std::nullopt);

    Aufzeichnung frueherZuEnde = aufzeichnung;
    --frueherZuEnde.Ticks;
    EXPECT_EQ(PruefeAufzeichnung(DurchDieDatei(frueherZuEnde)), std::nullopt);

    Aufzeichnung andererZufall = aufzeichnung;
    andererZufall.Start.Spielfeld(3, 0) = Hindernis;
    EXPECT_EQ(PruefeAufzeichnung(DurchDieDatei(andererZufall)), std::nullopt);
}

// A board no game leaves, with a valid checksum: a tail that leads off the
// grid ends the check, not the program.
TEST_F(KaputteAufzeichnung, EinSchwanzInsLeereBeendetNurDiePruefung)
{
    Aufzeichnung kaputt = aufzeichnung;
    kaputt.Start.SchwanzX = kaputt.Start.AnzahlSpalten;
    kaputt.Start.SchwanzY = kaputt.Start.AnzahlZeilen;
    kaputt.Start.Spielfeld(kaputt.Start.SchwanzX, kaputt.Start.SchwanzY) = Rechts;
    EXPECT_EQ(PruefeAufzeichnung(DurchDieDatei(kaputt)), std::nullopt);
}
