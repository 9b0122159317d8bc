// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The golden games: each, played afresh, must end exactly as stored, and the
// file they are stored in must survive being written anew.
#include "testing/GoldenePartie.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace wuxo;

namespace wuxo {
// Names the game in messages instead of dumping its bytes.
void PrintTo(const GoldenePartie& partie, std::ostream* aus) { *aus << partie.name; }
} // namespace wuxo

class GoldenePartien : public ::testing::TestWithParam<GoldenePartie> {};

TEST_P(GoldenePartien, EndetWieGespeichert)
{
    EXPECT_EQ(AlsText(Spiele(GetParam())), AlsText(GetParam().ausgang))
        << "After a wanted change of the rules, the target partien_neu_schreiben writes the new outcomes.";
}

INSTANTIATE_TEST_SUITE_P(Datei, GoldenePartien, ::testing::ValuesIn(LiesPartien(WUXO_GOLDENE_PARTIEN)),
                         [](const auto& info) { return info.param.name; });

// Writing the games anew keeps every comment, input and outcome as it stands,
// so the only diff after a change of the rules is the changed outcomes.
TEST(PartienDatei, UnveraendertNeuGeschriebenGleichtSieSichAufsZeichen)
{
    std::ifstream datei(WUXO_GOLDENE_PARTIEN);
    std::stringstream text;
    text << datei.rdbuf();
    std::istringstream lesen(text.str());
    std::ostringstream geschrieben;
    SchreibePartien(geschrieben, LiesPartien(lesen));
    EXPECT_EQ(geschrieben.str(), text.str());
}

// A damaged file fails with the line that is wrong, rather than losing the
// games below it and passing with fewer.
struct Schaden {
    const char* name;
    const char* text;
    const char* gemeldet;
};

class BeschaedigtePartien : public ::testing::TestWithParam<Schaden> {};

TEST_P(BeschaedigtePartien, WerdenMitDerZeileAbgewiesen)
{
    std::istringstream text(GetParam().text);
    try {
        LiesPartien(text);
        FAIL() << "angenommen:\n" << GetParam().text;
    } catch (const std::runtime_error& fehler) {
        EXPECT_NE(std::string(fehler.what()).find(GetParam().gemeldet), std::string::npos) << fehler.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BeschaedigtePartien,
    ::testing::Values(Schaden{"FeldOhneDoppelpunkt", "Partie: A\nStufe: Anfaenger\nTicks 5\n", "Zeile 3"},
                      Schaden{"UnbekannteStufe", "Partie: A\nStufe: Meister\nTicks: 5\n", "Zeile 2"},
                      Schaden{"TasteOhneTick", "Partie: A\nStufe: Anfaenger\nTasten: 3\nTicks: 5\n", "Zeile 3"},
                      Schaden{"TickKeineZahl", "Partie: A\nStufe: Anfaenger\nTasten: x PfeilOben\nTicks: 5\n",
                              "Zeile 3"},
                      Schaden{"EndeOhneOrt", "Partie: A\nStufe: Anfaenger\nTicks: 5\nEnde: Tick 3\n", "Zeile 4"},
                      Schaden{"FeldVorDerErstenPartie", "Stufe: Anfaenger\n", "Zeile 1"},
                      Schaden{"AusgangNachLeerzeile", "Partie: A\nStufe: Anfaenger\nTicks: 5\n\nLaenge: 1\n",
                              "Zeile 5"},
                      Schaden{"OhneStufe", "Partie: A\nTicks: 5\n", "Partie A"}),
    [](const auto& info) { return std::string(info.param.name); });
