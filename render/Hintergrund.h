// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCache>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace wuxo {

// The jungle picture behind the board. The program's data hold it in several
// sizes, all painted from the same scene; stretching starts from the smallest
// that covers the client area, so a 4K board is as sharp as the screen and a
// small window does not pay for pixels it cannot show.
class Hintergrund {
public:
    // Where a picture's file lies, given its name.
    using Fundort = std::function<QString(const QString& Datei)>;

    // Looks for each size the build paints ("HINTERGRUND-640x480.BMP", …)
    // where `fundort` says; a missing one costs only itself.
    explicit Hintergrund(const Fundort& fundort);

    // Whether `geraetegroesse` is larger than the largest picture painted:
    // enlarged, the picture gains no detail, and a copy of it kept whole
    // would cost as much memory as the window, so it is made part by part
    // where it is drawn.
    bool Vergroessert(QSize geraetegroesse) const;

    // The picture stretched to `geraetegroesse`; null when no picture can be
    // read. A damaged picture is passed over for the next larger or smaller.
    QImage Gestreckt(QSize geraetegroesse);

    // The part `teil` of the picture enlarged to `ganz`: each pixel comes
    // out the same in whatever part it is made, so parts made at different
    // times fit together exactly. Null when no picture can be read.
    QImage Vergroesserung(QSize ganz, const QRect& teil);

    // The piece `stueck` of the picture enlarged to `ganz`, cut at its
    // edges; null when no picture can be read. The pieces last asked for
    // are kept, so a tick that shows a few cells anew, each a piece of its
    // own, enlarges nothing again. The pointer holds until the next call.
    const QImage* VergroessertesStueck(QSize ganz, const QRect& stueck);

private:
    struct Fassung {
        QSize groesse;
        QString pfad;
    };

    // Decodes the picture for `geraetegroesse` unless it is the one in use;
    // false when none can be read.
    bool Lade(QSize geraetegroesse);

    // Smallest first.
    std::vector<Fassung> fassungen;
    QSize groessteFassung;
    // The size in use, decoded in the file's own pixel format, kept while
    // the client area stays within its range, so dragging the window frame
    // decodes nothing.
    QString geladenerPfad;
    QImage geladen;
    // Pieces of the enlargement to `stueckGanz`, by place and size, costed
    // in KiB: 32 MiB hold a few hundred cells, those of many ticks.
    QSize stueckGanz;
    QCache<std::pair<quint64, quint64>, QImage> stuecke{32 * 1024};
    // A piece larger than all of them together, kept until the next call.
    QImage uebergross;
};

} // namespace wuxo
