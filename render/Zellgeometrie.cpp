// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Zellgeometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wuxo {

namespace {

int Geraetepixel(std::int64_t twips, double geraetepixelProPixel)
{
    return static_cast<int>(std::floor(static_cast<double>(twips) * geraetepixelProPixel / TwipsProPixel + 0.5));
}

} // namespace

std::int16_t Zellmass(std::int64_t clientTwips, std::int16_t anzahl)
{
    if (anzahl <= 0 || clientTwips <= 0)
        return 0;
    // nearbyint rounds in the default mode, which sends halves to the even
    // neighbour (312.5 becomes 312).
    const double quotient = std::nearbyint(static_cast<double>(clientTwips) / anzahl);
    return static_cast<std::int16_t>(std::min(quotient, double{std::numeric_limits<std::int16_t>::max()}));
}

Pixelspanne Zellspanne(std::int16_t zelle, std::int16_t zellmass, double geraetepixelProPixel)
{
    const std::int64_t anfang = std::int64_t{zelle} * zellmass;
    return {Geraetepixel(anfang, geraetepixelProPixel), Geraetepixel(anfang + zellmass, geraetepixelProPixel)};
}

} // namespace wuxo
