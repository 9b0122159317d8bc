#pragma once

#include <QImage>
#include <QSize>
#include <QSvgRenderer>

#include <array>
#include <cstddef>
#include <vector>

namespace wuxo {

enum class Kachel { Kopf, Koerper, Schwanz, Futter, Hindernis };

// The five tiles, drawn from their vector pictures once for every cell size
// in device pixels that the board uses, so no tile is ever enlarged or shrunk
// as a bitmap. Rounding the cell edges to whole pixels makes neighbouring
// cells differ by a pixel, so a board needs up to four sizes at a time.
class Kachelsatz {
public:
    Kachelsatz();

    // The tile at exactly `groesse`; a missing picture gives a null image.
    const QImage& Bild(Kachel kachel, QSize groesse);
    // Drops the drawn tiles once the board's cell size has changed, so a
    // long drag of the window frame does not pile them up.
    void VergissGroessen();

private:
    struct Groesse {
        QSize groesse;
        std::array<QImage, 5> bilder;
    };

    std::array<QSvgRenderer, 5> vorlagen;
    std::vector<Groesse> gezeichnet;
};

} // namespace wuxo
