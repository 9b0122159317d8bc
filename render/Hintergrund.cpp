// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Hintergrund.h"

#include <QImageReader>

#include <algorithm>

namespace wuxo {

namespace {

bool Deckt(QSize bild, QSize geraetegroesse)
{
    return bild.width() >= geraetegroesse.width() && bild.height() >= geraetegroesse.height();
}

} // namespace

Hintergrund::Hintergrund(const Fundort& fundort)
{
    for (const QString& groessenText : QStringLiteral(WUXO_HINTERGRUND_GROESSEN).split(u' ')) {
        // Only the header is read here; the pixels when a size is needed.
        const QString pfad = fundort(QStringLiteral("HINTERGRUND-%1.BMP").arg(groessenText));
        const QSize groesse = QImageReader(pfad).size();
        if (groesse.isValid() && !groesse.isEmpty())
            fassungen.push_back({groesse, pfad});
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
            // Stretching is fastest from 32-bit pixels.
            geladen = QImage(passend->pfad).convertToFormat(QImage::Format_RGB32);
            geladenerPfad = passend->pfad;
        }
        if (!geladen.isNull())
            break;
        fassungen.erase(passend);
    }
    if (geladen.isNull() || geladen.size() == geraetegroesse)
        return geladen;
    return geladen.scaled(geraetegroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace wuxo
