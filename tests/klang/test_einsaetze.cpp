// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/klang/Einsaetze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace wuxo;

namespace {

// A recording at 1 kHz, one sample a millisecond, written as text: "#" a
// millisecond of sound at 1000, "." one of silence.
std::vector<std::int16_t> Aufnahme(const std::string& bild)
{
    std::vector<std::int16_t> proben;
    for (const char zeichen : bild)
        proben.push_back(zeichen == '#' ? 1000 : 0);
    return proben;
}

std::string Stille(int ms) { return std::string(ms, '.'); }
std::string Klang(int ms) { return std::string(ms, '#'); }

struct Fall {
    const char* name;
    std::string bild;
    int pauseMs;
    std::vector<Einsatz> erwartet;
};

class FindeEinsaetzeTest : public testing::TestWithParam<Fall> {};

} // namespace

// Pieces closer than the pause are one sound, as long as all of them and as
// strong as their sum; pieces farther apart are sounds of their own, and a
// sound still ringing at the end is not one yet.
TEST_P(FindeEinsaetzeTest, TrenntKlaengeNurAnPausen)
{
    const Fall& fall = GetParam();
    const auto gefunden = FindeEinsaetze(Aufnahme(fall.bild), 1, 1000, fall.pauseMs);
    ASSERT_EQ(gefunden.size(), fall.erwartet.size());
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        EXPECT_EQ(gefunden[i].BeginnMs, fall.erwartet[i].BeginnMs) << i;
        EXPECT_EQ(gefunden[i].DauerMs, fall.erwartet[i].DauerMs) << i;
        EXPECT_EQ(gefunden[i].Energie, fall.erwartet[i].Energie) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aufnahmen, FindeEinsaetzeTest,
    testing::Values(
        Fall{"one_sound", Stille(10) + Klang(50) + Stille(300), 200, {{10, 50, 50}}},
        Fall{"split_by_a_short_gap", Stille(10) + Klang(20) + Stille(150) + Klang(30) + Stille(300), 200,
             {{10, 200, 50}}},
        Fall{"two_sounds_a_tick_apart", Klang(50) + Stille(350) + Klang(50) + Stille(300), 200,
             {{0, 50, 50}, {400, 50, 50}}},
        Fall{"short_pause_parts_short_ticks", Klang(50) + Stille(50) + Klang(50) + Stille(300), 20,
             {{0, 50, 50}, {100, 50, 50}}},
        Fall{"still_ringing_at_the_end", Klang(50) + Stille(350) + Klang(50) + Stille(100), 200, {{0, 50, 50}}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });
