// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Zellgeometrie.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

using namespace wuxo;

struct Zellmassfall {
    std::int64_t clientTwips;
    std::int16_t anzahl;
    std::int16_t erwartet;
};

// GoogleTest would otherwise print the case's bytes, padding included, into
// the name CTest gives it, and the name would change from build to build.
void PrintTo(const Zellmassfall& fall, std::ostream* aus)
{
    *aus << fall.clientTwips << " twips in " << fall.anzahl << " Zellen";
}

class ZellmassTest : public testing::TestWithParam<Zellmassfall> {};

TEST_P(ZellmassTest, RundetZurNaechstenGanzenZahlHalbeZurGeraden)
{
    const Zellmassfall fall = GetParam();
    EXPECT_EQ(Zellmass(fall.clientTwips, fall.anzahl), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZellmassTest,
                         testing::Values(Zellmassfall{7000, 24, 292},   // 291.67
                                         Zellmassfall{5000, 16, 312},   // 312.5, half down to even
                                         Zellmassfall{228, 24, 10},     // 9.5, half up to even
                                         Zellmassfall{204, 24, 8},      // 8.5
                                         Zellmassfall{0, 24, 0},        // empty client area
                                         Zellmassfall{5000, 0, 0},      // no board yet
                                         Zellmassfall{10'000'000, 24, 32767}));

struct Spannenfall {
    std::int16_t zelle;
    std::int16_t zellmass;
    double pixelProPixel;
    int anfang;
    int ende;
};

void PrintTo(const Spannenfall& fall, std::ostream* aus)
{
    *aus << "Zelle " << fall.zelle << " zu " << fall.zellmass << " twips bei " << fall.pixelProPixel << "x";
}

class ZellspanneTest : public testing::TestWithParam<Spannenfall> {};

TEST_P(ZellspanneTest, LiegtAufGanzenGeraetepixeln)
{
    const Spannenfall fall = GetParam();
    const Pixelspanne spanne = Zellspanne(fall.zelle, fall.zellmass, fall.pixelProPixel);
    EXPECT_EQ(spanne.anfang, fall.anfang);
    EXPECT_EQ(spanne.ende, fall.ende);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZellspanneTest,
                         testing::Values(Spannenfall{0, 292, 1.0, 0, 19},            // 19.47 px
                                         Spannenfall{1, 292, 1.0, 19, 39},           // 38.93
                                         Spannenfall{1, 292, 2.0, 39, 78},           // 38.93, 77.87
                                         // Edges beyond 32767 twips: a 16-bit product would wrap.
                                         Spannenfall{23, 1875, 1.0, 2875, 3000},
                                         Spannenfall{69, 32767, 1.0, 150728, 152913},
                                         Spannenfall{-1, 292, 1.0, -19, 0}));

// Neighbouring cells share their edge, at every cell size and pixel ratio:
// the one rule leaves neither gaps nor overlaps, and no cell loses more than
// the rounding of one pixel.
class ZellkantenTest : public testing::TestWithParam<std::tuple<std::int16_t, double>> {};

TEST_P(ZellkantenTest, NachbarnTeilenIhreKante)
{
    const auto [zellmass, pixelProPixel] = GetParam();
    const double genau = zellmass * pixelProPixel / TwipsProPixel;
    for (std::int16_t zelle = 0; zelle < 200; ++zelle) {
        const Pixelspanne spanne = Zellspanne(zelle, zellmass, pixelProPixel);
        const Pixelspanne nachbar = Zellspanne(static_cast<std::int16_t>(zelle + 1), zellmass, pixelProPixel);
        ASSERT_EQ(spanne.ende, nachbar.anfang) << "cell " << zelle;
        ASSERT_LE(std::abs((spanne.ende - spanne.anfang) - genau), 1.0) << "cell " << zelle;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZellkantenTest,
                         testing::Combine(testing::Values<std::int16_t>(8, 292, 312, 411, 1875, 32767),
                                          testing::Values(1.0, 1.25, 1.5, 2.0)));
