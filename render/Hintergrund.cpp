// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Hintergrund.h"

#include "window/Datendatei.h"

#include <algorithm>

namespace wuxo {

namespace {

// The largest picture, 4K at 32 bits a pixel, with room to spare; anything
// larger at its place is not one of the game's pictures.
constexpr qint64 HoechsteBilddatei = 64 << 20;

QImage LadeBild(const QString& pfad)
{
    const auto inhalt = LiesDatendatei(pfad, HoechsteBilddatei);
    return inhalt ? QImage::fromData(*inhalt) : QImage();
}

bool Deckt(QSize bild, QSize geraetegroesse)
{
    return bild.width() >= geraetegroesse.width() && bild.height() >= geraetegroesse.height();
}

} // namespace

Hintergrund::Hintergrund(const Fundort& fundort)
{
    for (const QString& groessenText : QStringLiteral(WUXO_HINTERGRUND_GROESSEN).split(u' ')) {
        // Each size is named in its file; the file itself is read only when
        // that size is needed, and one that is missing or damaged then is
        // passed over.
        const QStringList seiten = groessenText.split(u'x');
        const QSize groesse(seiten.value(0).toInt(), seiten.value(1).toInt());
        if (!groesse.isEmpty())
            fassungen.push_back({groesse, fundort(QStringLiteral("HINTERGRUND-%1.BMP").arg(groessenText))});
    }
    std::sort(fassungen.begin(), fassungen.end(), [](const Fassung& a, const Fassung& b) {
        return qint64{a.groesse.width()} * a.groesse.height() < qint64{b.groesse.width()} * b.groesse.height();
    });
}

QImage Hintergrund::Gestreckt(QSize geraetegroesse)
{
    while (!fassungen.empty()) {
        auto passend = std::find_if(fassungen.begin(), fassungen.end(),
                                    [&](const Fassung& f) { return Deckt(f.groesse, geraetegroesse); });
        if (passend == fassungen.end())
            passend = std::prev(fassungen.end());
        if (passend->pfad != geladenerPfad) {
            geladen = QImage();
            geladen = LadeBild(passend->pfad);
            geladenerPfad = passend->pfad;
        }
        if (!geladen.isNull())
            break;
        fassungen.erase(passend);
    }
    if (geladen.isNull())
        return {};
    // Stretching is fastest from 32-bit pixels. Kept in the file's own
    // colours (a byte a pixel), the picture in use costs a quarter of that;
    // its 32-bit form lives only while the stretched one is made.
    QImage vollfarbig = geladen.convertToFormat(QImage::Format_RGB32);
    if (vollfarbig.size() == geraetegroesse)
        return vollfarbig;
    return vollfarbig.scaled(geraetegroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace wuxo
