// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QSvgRenderer>

#include <array>
#include <bitset>
#include <cstddef>
#include <vector>

namespace wuxo {

enum class Kachel { Kopf, Koerper, Schwanz, Futter, Hindernis };

// `zeichnung` drawn into a transparent image of exactly `groesse` pixels; a
// drawing that did not load gives a null image.
QImage Zeichne(QSvgRenderer& zeichnung, QSize groesse);

// The program's icon: the head tile, drawn for each size when it is asked for.
// Qt's SVG icon plugin would do the same, but loading it and parsing the
// drawing anew for every size slows the start-up by milliseconds.
QIcon Programmsymbol();

// The five tiles, each drawn from its vector picture once for every cell size
// in device pixels that the board shows it at, so no tile is ever enlarged or
// shrunk as a bitmap. Rounding the cell edges to whole pixels makes
// neighbouring cells differ by a pixel, so a board needs up to four sizes at a
// time; the snake's head and tail mostly only one of them.
class Kachelsatz {
public:
    // The tile at exactly `groesse`; a missing picture gives a null image.
    const QImage& Bild(Kachel kachel, QSize groesse);
    // Drops the tiles of sizes that no cell has any more, so a long drag of
    // the window frame does not pile them up. A tile of a size that stays is
    // kept: drawn to so many device pixels, it is the same picture whatever
    // cell size in twips or pixel ratio gave them.
    void BehalteGroessen(const std::vector<int>& breiten, const std::vector<int>& hoehen);

private:
    struct Groesse {
        QSize groesse;
        std::array<QImage, 5> bilder;
        // A picture that did not load stays null once drawn.
        std::bitset<5> gezeichnet;
    };

    std::vector<Groesse> groessen;
};

} // namespace wuxo
