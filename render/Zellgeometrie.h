// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Spielzustand.h"

#include <cstdint>

namespace wuxo {

// Below this a cell is too small to draw: the rescale keeps the old drawing.
inline constexpr std::int16_t KleinsteZelle = 8;

// The length of one cell when `anzahl` cells share `clientTwips`: the quotient
// rounded to the nearest whole twip, a half going to the even neighbour. A
// board without cells gets 0; a length beyond the 16-bit range is held at its
// largest value.
std::int16_t Zellmass(std::int64_t clientTwips, std::int16_t anzahl);

// The device pixels [anfang, ende) that one cell covers along one axis.
struct Pixelspanne {
    int anfang;
    int ende;
};

// Every cell edge goes through this one rule, so a cell ends exactly where its
// neighbour begins and drawing and restoring cover the very same pixels. The
// edge in twips is formed in 64 bits: no board size can wrap it.
Pixelspanne Zellspanne(std::int16_t zelle, std::int16_t zellmass, double geraetepixelProPixel);

} // namespace wuxo
