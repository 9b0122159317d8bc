// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Spiel.h"
#include "testing/AufzeichnendesFenster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <tuple>

using namespace wuxo;
using Aufrufe = std::vector<std::string>;

namespace {

// Counts over the whole grid, including the extra column and row beyond the playing area, so an
// item that strays there is counted too.
int Zaehle(const Spielzustand& z, std::int16_t code)
{
    int n = 0;
    for (int x = 0; x < z.Spielfeld.Breite(); ++x)
        for (int y = 0; y < z.Spielfeld.Hoehe(); ++y)
            n += z.Spielfeld(x, y) == code;
    return n;
}

// A board with only the starting snake on it; the random source replays the
// values a test queues and then keeps answering 0.5 (the board's middle).
class SpielTest : public ::testing::Test {
protected:
    Spielzustand z;
    AufzeichnendesFenster fenster;
    std::deque<float> zufallswerte;
    // Has to come after the three members above: it is built from z and fenster, and its lambda
    // reads zufallswerte. Members are constructed in the order they are declared, whatever the
    // order of use.
    Spiel spiel{z, fenster, [this] {
                    if (zufallswerte.empty())
                        return 0.5f;
                    // Copied out, since pop_front destroys the element.
                    const float r = zufallswerte.front();
                    zufallswerte.pop_front();
                    return r;
                }};

    void SetUp() override { LeeresBrett(Anfaenger); }

    void LeeresBrett(const Spielstaerke& stufe)
    {
        // The level has to be taken over first, since it brings its own amounts of food and
        // obstacles, which the two zeros then replace before InitSpielfeld scatters them. The
        // calls made by the setup are dropped at the end, so a test's expected list starts with
        // its own first action. spielenden and titel are not reset here.
        z.UebernimmStufe(stufe);
        z.StartFutter = 0;
        z.StartHindernisse = 0;
        spiel.InitSpielfeld();
        fenster.aufrufe.clear();
    }
};

} // namespace

TEST(Spielfeld, ZugriffAusserhalbDesGittersWirdAbgewiesen)
{
    // The arguments are the highest indices, not the sizes: 70 and 50 give 71 by 51 cells, and
    // (70, 50) is the last valid one. The pairs below step over the right, lower, left and upper
    // edge by exactly one cell.
    Spielfeld feld(70, 50);
    EXPECT_EQ(feld.Breite(), 71);
    EXPECT_EQ(feld.Hoehe(), 51);
    EXPECT_NO_THROW(feld(70, 50) = Hindernis);
    for (auto [x, y] : {std::pair{71, 0}, {0, 51}, {-1, 0}, {0, -1}})
        EXPECT_THROW(feld(x, y), std::out_of_range) << x << "," << y;
}

// ---------------------------------------------------------------- board setup

class FrischesBrett : public ::testing::TestWithParam<std::tuple<Spielstaerke, std::vector<std::pair<int, int>>, std::vector<std::pair<int, int>>>> {};

TEST_P(FrischesBrett, SchlangeFutterUndHindernisseStehenFest)
{
    const auto& [stufe, futterZellen, hindernisZellen] = GetParam();
    Spielzustand z;
    AufzeichnendesFenster fenster;
    // Given no random source, Spiel uses its default one. The pinned cells rest on that source
    // giving a new Spiel the same sequence.
    Spiel spiel(z, fenster);
    z.UebernimmStufe(stufe);
    fenster.timerLaeuft = true;
    spiel.InitSpielfeld();

    EXPECT_EQ(z.Spielfeld.Breite(), stufe.AnzahlSpalten + 1);
    EXPECT_EQ(z.Spielfeld.Hoehe(), stufe.AnzahlZeilen + 1);
    // Body cells hold the direction to the next cell towards the head: (0, 0) and (1, 0) say
    // Rechts and so lead to the head at (2, 0), whose own cell stays empty.
    EXPECT_EQ(z.Spielfeld(0, 0), Rechts);
    EXPECT_EQ(z.Spielfeld(1, 0), Rechts);
    EXPECT_EQ(z.Spielfeld(2, 0), Leer);
    EXPECT_EQ(std::tie(z.KopfX, z.KopfY, z.SchwanzX, z.SchwanzY), std::make_tuple(2, 0, 0, 0));
    EXPECT_EQ(z.Richtung, Rechts);
    EXPECT_EQ(z.Laenge, 0u);

    // The same first board at every start: a few cells of it, pinned.
    for (auto [x, y] : futterZellen)
        EXPECT_EQ(z.Spielfeld(x, y), Futter) << x << "," << y;
    for (auto [x, y] : hindernisZellen)
        EXPECT_EQ(z.Spielfeld(x, y), Hindernis) << x << "," << y;

    // Upper bounds, not equalities, because scattering gives up after a fixed number of tries and
    // may then have placed fewer.
    EXPECT_LE(Zaehle(z, Futter), stufe.StartFutter);
    EXPECT_LE(Zaehle(z, Hindernis), stufe.StartHindernisse);
    for (int x = 0; x < z.Spielfeld.Breite(); ++x) {
        // Obstacles and food have different ranges of rows. Obstacles run from 1 to AnzahlZeilen,
        // so they keep off the starting snake's row but may stand in the extra row; food runs from
        // 0 to AnzahlZeilen - 1.
        EXPECT_NE(z.Spielfeld(x, 0), Hindernis) << "obstacle in row 0 at x=" << x;
        EXPECT_NE(z.Spielfeld(x, stufe.AnzahlZeilen), Futter);
    }
    for (int y = 0; y < z.Spielfeld.Hoehe(); ++y)
        EXPECT_EQ(z.Spielfeld(stufe.AnzahlSpalten, y), Leer) << "extra column written at y=" << y;

    EXPECT_TRUE(fenster.timerLaeuft) << "InitSpielfeld must leave the timer as it found it";
}

// The first list of a row names food cells, the second obstacles. The cells follow from the
// sequence of the default random source and from the number and order of draws, so a change to
// either moves them even if the rules of play stay the same.
INSTANTIATE_TEST_SUITE_P(
    Stufen, FrischesBrett,
    ::testing::Values(
        std::make_tuple(Anfaenger, std::vector<std::pair<int, int>>{{0, 7}, {0, 10}, {1, 2}},
                        std::vector<std::pair<int, int>>{{0, 14}, {0, 15}, {1, 5}}),
        std::make_tuple(Fortgeschrittener, std::vector<std::pair<int, int>>{{0, 20}, {0, 27}, {1, 13}},
                        std::vector<std::pair<int, int>>{{0, 11}, {0, 17}, {0, 26}}),
        std::make_tuple(Profi, std::vector<std::pair<int, int>>{{0, 27}, {0, 42}, {0, 45}},
                        std::vector<std::pair<int, int>>{{0, 18}, {0, 19}, {0, 36}})));

TEST_F(SpielTest, InitSpielfeldRuftDasFensterInDerRichtigenReihenfolge)
{
    fenster.timerLaeuft = true;
    // With one starting food the list also shows that food laid during setup is not drawn on its
    // own: no "Futter 12,8" appears among the calls. The title carries no length while the snake
    // has eaten nothing.
    z.StartFutter = 1;
    spiel.InitSpielfeld();
    EXPECT_EQ(fenster.aufrufe, (Aufrufe{"Timer aus", "Skalieren", "Titel Wuxo", "Hintergrund", "Refresh", "Timer an"}));
    EXPECT_EQ(fenster.offeneSanduhren, 0) << "every hourglass is taken down again";
}

TEST_F(SpielTest, NachFuenfhundertVersuchenGibtDasStreuenAuf)
{
    int ziehungen = 0;
    Spiel zaehlend(z, fenster, [&] {
        ++ziehungen;
        return 0.0f; // always (0, 0), the tail's cell
    });
    // The budget belongs to the whole call, not to a single item: five items still end after 500
    // tries. In the second call the first try fills (0, 1) and the other 499 hit that same cell,
    // which again makes 1000 draws.
    zaehlend.FuelleFeldMitFutter(5, 1);
    EXPECT_EQ(ziehungen, 1000) << "500 tries of two draws each";
    EXPECT_EQ(Zaehle(z, Futter), 0);
    EXPECT_EQ(fenster.aufrufe, Aufrufe{});

    ziehungen = 0;
    zaehlend.FuelleFeldMitHindernissen(5);
    EXPECT_EQ(ziehungen, 1000);
    EXPECT_EQ(Zaehle(z, Hindernis), 1) << "(0, 1) is free and taken at the first try";
    EXPECT_EQ(fenster.offeneSanduhren, 0);
}

TEST_F(SpielTest, FutterWirdVorDemSpeichernGezeichnetUndErfolgreicheVersucheZaehlen)
{
    // Two tries, column before row, on the board of 24 by 16: 0.5 * 24 = 12 and 0.5 * 16 = 8, then
    // 0.0 * 24 = 0 and 0.99 * 16 = 15.84, cut to 15.
    zufallswerte = {0.5f, 0.5f, 0.0f, 0.99f};
    spiel.FuelleFeldMitFutter(2, 1);
    EXPECT_EQ(z.Spielfeld(12, 8), Futter);
    EXPECT_EQ(z.Spielfeld(0, 15), Futter);
    EXPECT_EQ(fenster.aufrufe, (Aufrufe{"Futter 12,8", "Futter 0,15"}));
}

// Whatever the random source returns, scattered items stay on the grid.
class Zufallsrand : public ::testing::TestWithParam<float> {};

TEST_P(Zufallsrand, GestreuteDingeBleibenImGitter)
{
    Spielzustand z;
    AufzeichnendesFenster fenster;
    const float r = GetParam();
    Spiel spiel(z, fenster, [r] { return r; });
    for (const Spielstaerke& stufe : {Anfaenger, Fortgeschrittener, Profi}) {
        z.UebernimmStufe(stufe);
        // A new, empty grid in the size of the level, so that the counts of one below do not
        // include what the previous level left behind.
        z.Spielfeld = Spielfeld(z.AnzahlSpalten, z.AnzahlZeilen);
        spiel.FuelleFeldMitFutter(1, 0);
        spiel.FuelleFeldMitHindernissen(1);
        ASSERT_EQ(Zaehle(z, Futter), 1);
        ASSERT_EQ(Zaehle(z, Hindernis), 1);
        for (int x = 0; x < z.Spielfeld.Breite(); ++x)
            for (int y = 0; y < z.Spielfeld.Hoehe(); ++y) {
                if (z.Spielfeld(x, y) == Futter) {
                    EXPECT_TRUE(z.ImSpielbereich(x, y)) << x << "," << y;
                }
                if (z.Spielfeld(x, y) == Hindernis) {
                    EXPECT_LT(x, z.AnzahlSpalten);
                    EXPECT_GE(y, 1);
                    EXPECT_LE(y, z.AnzahlZeilen);
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Werte, Zufallsrand,
                         ::testing::Values(0.0f, 0.5f, std::nextafter(1.0f, 0.0f), 1.0f, -0.25f, 7.0f,
                                           std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()));

// ---------------------------------------------------------------- the tick

TEST_F(SpielTest, SchrittOhneMahlzeit)
{
    // The expected list fixes the order of drawing: the old head cell turns into body, the old
    // tail cell is cleared, the head appears at (3, 0), and the tail is drawn last. The tail finds
    // (1, 0) by following the Rechts stored in (0, 0).
    spiel.Tick();
    EXPECT_EQ(fenster.aufrufe, (Aufrufe{"Ereignisse", "Wiederher 2,0", "Körper 2,0", "Wiederher 0,0", "Kopf 3,0",
                                        "Sound STEP.WAV", "Schwanz 1,0"}));
    EXPECT_EQ(std::tie(z.KopfX, z.KopfY, z.SchwanzX, z.SchwanzY), std::make_tuple(3, 0, 1, 0));
    EXPECT_EQ(z.Spielfeld(0, 0), Leer);
    EXPECT_EQ(z.Spielfeld(2, 0), Rechts);
    EXPECT_EQ(z.Spielfeld(3, 0), Leer) << "the head's cell stays empty";
    EXPECT_EQ(z.Laenge, 0u);
}

TEST_F(SpielTest, MahlzeitVerlaengertZaehltUndStreutNeuesFutter)
{
    z.Spielfeld(3, 0) = Futter;
    spiel.Tick();
    EXPECT_EQ(fenster.aufrufe, (Aufrufe{"Ereignisse", "Wiederher 2,0", "Körper 2,0", "Wiederher 3,0", "Kopf 3,0",
                                        "Sound FUTTER.WAV", "Futter 12,8", "Titel Wuxo 1 Meter lang"}));
    EXPECT_EQ(fenster.offeneSanduhren, 0);
    EXPECT_EQ(std::tie(z.SchwanzX, z.SchwanzY), std::make_tuple(0, 0)) << "the tail stays";
    EXPECT_EQ(z.Spielfeld(3, 0), Leer);
    EXPECT_EQ(z.Spielfeld(12, 8), Futter);
    EXPECT_EQ(z.Laenge, 1u);

    // Twelve meals in a row, x = 4 to 15, take the length from 1 to 13. The random source keeps
    // answering 0.5, so new food finds (12, 8) already taken and none lands in the snake's row.
    for (int x = 4; x < 16; ++x)
        z.Spielfeld(x, 0) = Futter;
    for (int i = 0; i < 12; ++i)
        spiel.Tick();
    EXPECT_EQ(z.Laenge, 13u);
    EXPECT_EQ(fenster.titel, "Wuxo 13 Meter lang");
}

TEST_F(SpielTest, FutterUnterDemKopfGehtOhnePunktVerloren)
{
    // The head's cell is empty in the grid, so food can come to lie there. A meal is decided by
    // the cell the head enters; leaving (2, 0) just overwrites the food with the body's direction.
    z.Spielfeld(2, 0) = Futter;
    spiel.Tick();
    EXPECT_EQ(z.Spielfeld(2, 0), Rechts);
    EXPECT_EQ(z.Laenge, 0u);
    EXPECT_EQ(fenster.spielenden, 0);
}

TEST_F(SpielTest, MinimiertSteht)
{
    // Being minimized stops the move but not the processing of events, so five ticks leave five
    // "Ereignisse" lines and nothing else.
    fenster.minimiert = true;
    const Spielzustand vorher = z;
    for (int i = 0; i < 5; ++i)
        spiel.Tick();
    EXPECT_EQ(std::tie(z.KopfX, z.SchwanzX, z.Laenge), std::tie(vorher.KopfX, vorher.SchwanzX, vorher.Laenge));
    EXPECT_EQ(z.Spielfeld(2, 0), Leer);
    EXPECT_EQ(fenster.aufrufe, Aufrufe(5, "Ereignisse"));
}

TEST_F(SpielTest, EinZweiterTickWaehrendDesErstenLaeuftNichtHinein)
{
    // The window takes the callback out before running it, so it fires during the first tick and
    // not during the second. The second step then shows that the guard against nesting has been
    // released.
    fenster.anstehendeEreignisse = [this] { spiel.Tick(); };
    spiel.Tick();
    EXPECT_EQ(z.KopfX, 3) << "only one step";
    spiel.Tick();
    EXPECT_EQ(z.KopfX, 4) << "the next tick runs again";
}

// A timer event left over from an ended game, or one before any board was
// set up, finds no cell to move from: it must neither write outside the
// playing area nor end the game a second time.
class KopfAusserhalb : public SpielTest, public ::testing::WithParamInterface<std::tuple<const char*, int, int>> {};

TEST_P(KopfAusserhalb, TickTutNichts)
{
    const auto [name, kopfX, kopfY] = GetParam();
    z.KopfX = static_cast<std::int16_t>(kopfX);
    z.KopfY = static_cast<std::int16_t>(kopfY);
    const Spielzustand vorher = z;
    // Some of these keys lead back onto the board: from (2, -1), down is the free cell (2, 0), and
    // still no step may be taken. Richtung is left out of the comparison below, since Steuere may
    // change it.
    for (const std::uint16_t taste : {TastePfeilRechts, TastePfeilLinks, TastePfeilUnten, TastePfeilOben}) {
        spiel.Steuere(taste);
        EXPECT_NO_THROW(spiel.Tick()) << name;
    }
    EXPECT_EQ(fenster.spielenden, 0);
    EXPECT_EQ(std::tie(z.KopfX, z.KopfY, z.SchwanzX, z.SchwanzY),
              std::tie(vorher.KopfX, vorher.KopfY, vorher.SchwanzX, vorher.SchwanzY));
    for (int x = 0; x < z.Spielfeld.Breite(); ++x)
        for (int y = 0; y < z.Spielfeld.Hoehe(); ++y)
            EXPECT_EQ(z.Spielfeld(x, y), vorher.Spielfeld(x, y)) << x << "," << y;
}

// Column 24 and row 16 exist in the grid, so the grid's own bounds check would accept them
// although they lie outside the playing area. (2, -1) and (-1, 0) are one step past an edge, where
// a lost game can leave the head.
INSTANTIATE_TEST_SUITE_P(Orte, KopfAusserhalb,
                         ::testing::Values(std::tuple{"ObererRand", 2, -1}, std::tuple{"LinkerRand", -1, 0},
                                           std::tuple{"Zusatzspalte", 24, 0}, std::tuple{"Zusatzzeile", 2, 16},
                                           std::tuple{"WeitDraussen", 500, 500}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

TEST(SpielOhneBrett, TickTutNichts)
{
    Spielzustand z;
    AufzeichnendesFenster fenster;
    Spiel spiel(z, fenster);
    // InitSpielfeld has not run, so there is no cell to move from; pending events are processed
    // before that is noticed.
    EXPECT_NO_THROW(spiel.Tick());
    EXPECT_EQ(fenster.aufrufe, Aufrufe{"Ereignisse"});
}

struct Ende {
    const char* name;
    // Brings the fresh board to one tick before the end. kopfX and kopfY say where the head must
    // then stand: on the cell that ended the game, even when that is off the grid.
    std::function<void(Spielzustand&, Spiel&)> vorbereiten;
    std::int16_t kopfX, kopfY;
};

class Spielende : public SpielTest, public ::testing::WithParamInterface<Ende> {};

TEST_P(Spielende, EndetUeberSpielendeOhneWeiterzuzeichnen)
{
    GetParam().vorbereiten(z, spiel);
    // The preparation may itself steer and tick, so its calls and its count are dropped; the
    // expected 1 belongs to the tick below.
    fenster.aufrufe.clear();
    fenster.spielenden = 0;
    spiel.Tick();
    ASSERT_EQ(fenster.spielenden, 1);
    EXPECT_EQ(fenster.aufrufe.back(), "Spielende") << "nothing is drawn after the game's end";
    EXPECT_EQ(std::tie(z.KopfX, z.KopfY), std::tie(GetParam().kopfX, GetParam().kopfY));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spielende,
    ::testing::Values(
        Ende{"LinkerRand", [](Spielzustand& z, Spiel&) { z.KopfX = 0; z.KopfY = 5; z.Richtung = Links; }, -1, 5},
        Ende{"ObererRand", [](Spielzustand& z, Spiel&) { z.KopfX = 5; z.KopfY = 0; z.Richtung = Oben; }, 5, -1},
        Ende{"RechterRand", [](Spielzustand& z, Spiel&) { z.KopfX = 23; z.KopfY = 0; }, 24, 0},
        Ende{"UntererRandAuchMitHindernisInDerZusatzzeile",
             [](Spielzustand& z, Spiel&) { z.KopfX = 5; z.KopfY = 15; z.Richtung = Unten; z.Spielfeld(5, 16) = Hindernis; },
             5, 16},
        Ende{"Hindernis", [](Spielzustand& z, Spiel&) { z.Spielfeld(3, 0) = Hindernis; }, 3, 0},
        Ende{"Umkehr", [](Spielzustand&, Spiel& s) { s.Steuere(TastePfeilLinks); }, 1, 0},
        Ende{"AufDieSchwanzzelle",
             [](Spielzustand& z, Spiel&) {
                 // A four-cell ring: the head moves onto the tail's cell before the tail leaves it.
                 z.Spielfeld = Spielfeld(z.AnzahlSpalten, z.AnzahlZeilen);
                 // Each cell points to the next: (5, 5) to (6, 5), (6, 5) to (6, 6), and (6, 6) to
                 // the head at (5, 6), whose own cell stays empty. The head's step up closes the
                 // ring.
                 z.Spielfeld(5, 5) = Rechts;
                 z.Spielfeld(6, 5) = Unten;
                 z.Spielfeld(6, 6) = Links;
                 z.SchwanzX = 5; z.SchwanzY = 5;
                 z.KopfX = 5; z.KopfY = 6;
                 z.Richtung = Oben;
             },
             5, 5},
        Ende{"AufDenKoerper",
             [](Spielzustand& z, Spiel& s) {
                 // Three meals bring the head to (5, 0) while the tail waits at (0, 0). Going down
                 // to (5, 1) and left to (4, 1) moves the tail to (2, 0), so the step up meets
                 // body at (4, 0). Without the meals the tail would already have cleared that
                 // cell.
                 for (int x = 3; x < 6; ++x)
                     z.Spielfeld(x, 0) = Futter;
                 for (int i = 0; i < 3; ++i)
                     s.Tick();
                 s.Steuere(TastePfeilUnten);
                 s.Tick();
                 s.Steuere(TastePfeilLinks);
                 s.Tick();
                 s.Steuere(TastePfeilOben);
             },
             4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- steering

class Steuerung : public SpielTest, public ::testing::WithParamInterface<std::pair<std::uint16_t, std::int16_t>> {};

TEST_P(Steuerung, TasteSetztRichtung)
{
    // Replaces the Rechts of a fresh board, so that the keys for Rechts have something to change
    // and codes that do not steer show by leaving Oben in place. Those codes process pending
    // events too.
    z.Richtung = Oben;
    spiel.Steuere(GetParam().first);
    EXPECT_EQ(z.Richtung, GetParam().second);
    EXPECT_EQ(fenster.aufrufe, Aufrufe{"Ereignisse"});
}

// 65, 101 and 0 do not steer. 101 lies between two codes that do, so accepting the whole range
// from 98 to 104 would be wrong.
INSTANTIATE_TEST_SUITE_P(Tasten, Steuerung,
                         ::testing::Values(std::pair<std::uint16_t, std::int16_t>{39, Rechts}, std::pair{37, Links},
                                           std::pair{40, Unten}, std::pair{38, Oben}, std::pair{102, Rechts},
                                           std::pair{100, Links}, std::pair{98, Unten}, std::pair{104, Oben},
                                           std::pair{65, Oben}, std::pair{101, Oben}, std::pair{0, Oben}));

TEST_F(SpielTest, EineTasteWaehrendDerVorigenGiltNachIhr)
{
    fenster.anstehendeEreignisse = [this] { spiel.Steuere(TastePfeilUnten); };
    // The inner key is handled while this call processes events. If Steuere wrote its direction
    // after the events had run, Oben would overwrite the later Unten.
    spiel.Steuere(TastePfeilOben);
    EXPECT_EQ(z.Richtung, Unten) << "the key pressed last decides";
}

// Keys and ticks nest inside each other's processing of pending events. Each
// row runs its steps nested, every step inside the one before; the snake
// heads right from (5, 5), and the move must go the way of the last key.
struct Verschachtelung {
    const char* name;
    std::vector<std::uint16_t> schritte;  // a key code, or 0 for a tick
};

// Makes GoogleTest print the row's name in messages. It is found through the type's namespace, so
// it has to stay in the same one as Verschachtelung.
void PrintTo(const Verschachtelung& verschachtelung, std::ostream* aus) { *aus << verschachtelung.name; }

class VerschachtelteTaste : public SpielTest, public ::testing::WithParamInterface<Verschachtelung> {};

TEST_P(VerschachtelteTaste, GiltVorDemZugDesTicks)
{
    z.KopfX = 5;
    z.KopfY = 5;
    std::function<void()> innen;
    // Built from the last step outwards, since a step must hold the one nested in it. For
    // {TastePfeilOben, 0, TastePfeilUnten} the Unten key is wrapped first, then the tick around
    // it, then the Oben key, which innen() starts.
    for (auto schritt = GetParam().schritte.rbegin(); schritt != GetParam().schritte.rend(); ++schritt) {
        innen = [this, code = *schritt, innerer = std::move(innen)] {
            // Has to be installed before the call below, which runs it while processing events.
            // The innermost step installs an empty function, which the window skips.
            fenster.anstehendeEreignisse = innerer;
            code ? spiel.Steuere(code) : spiel.Tick();
        };
    }
    innen();
    EXPECT_EQ(std::tie(z.KopfX, z.KopfY), std::make_tuple(5, 6));
    EXPECT_EQ(z.Richtung, Unten);
}

// Together the rows fix two orders. A tick must process events before it reads the direction, or
// TasteImTick would move right to (6, 5). A key must set its direction before it processes events,
// or the tick inside TickImTastendruck would do the same. The rows with three steps also require
// that the outer key does not put Oben back afterwards.
INSTANTIATE_TEST_SUITE_P(
    Tiefen, VerschachtelteTaste,
    ::testing::Values(Verschachtelung{"TasteImTick", {0, TastePfeilUnten}},
                      Verschachtelung{"TickImTastendruck", {TastePfeilUnten, 0}},
                      Verschachtelung{"TasteImTickImTastendruck", {TastePfeilOben, 0, TastePfeilUnten}},
                      Verschachtelung{"TasteInTasteImTick", {0, TastePfeilOben, TastePfeilUnten}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- new game

TEST_F(SpielTest, NeuesSpielSpieltNurEinBrettMitKopfImFeldWeiter)
{
    EXPECT_TRUE(spiel.FeldWeiterspielbar()) << "fresh board";

    spiel.Steuere(TastePfeilLinks);
    spiel.Tick();
    EXPECT_TRUE(spiel.FeldWeiterspielbar()) << "ended on its own body, the tail never moved";

    LeeresBrett(Anfaenger);
    spiel.Steuere(TastePfeilOben);
    spiel.Tick();
    ASSERT_EQ(z.KopfY, -1);
    EXPECT_FALSE(spiel.FeldWeiterspielbar()) << "the head lies outside the grid";

    LeeresBrett(Anfaenger);
    spiel.Tick();
    EXPECT_FALSE(spiel.FeldWeiterspielbar()) << "the tail has moved";

    // Down, left along row 1 and down column 0: the tail has moved to (0, 1)
    // when the head runs into an obstacle further down.
    LeeresBrett(Anfaenger);
    z.Spielfeld(0, 4) = Hindernis;
    // The head goes (2, 1), (1, 1), (0, 1), (0, 2), (0, 3) and ends on (0, 4). The tail follows
    // through (1, 0), (2, 0), (2, 1), (1, 1) to (0, 1) and stays there in the last tick. Its
    // column is 0 again, as on a fresh board, so a check of SchwanzX alone would take this board
    // for playable.
    for (const std::uint16_t taste : {TastePfeilUnten, TastePfeilLinks, TastePfeilLinks, TastePfeilUnten,
                                      TastePfeilUnten, TastePfeilUnten}) {
        spiel.Steuere(taste);
        spiel.Tick();
    }
    ASSERT_EQ(std::tie(z.KopfX, z.KopfY, z.SchwanzX, z.SchwanzY), std::make_tuple(0, 4, 0, 1));
    ASSERT_EQ(fenster.aufrufe.back(), "Spielende");
    EXPECT_FALSE(spiel.FeldWeiterspielbar()) << "the tail has moved down in column 0";
}
