// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Hintergrund.h"

#include "system/Datendatei.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>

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

// The two pixels of the picture a pixel of the enlargement lies between, and
// the share of the second in 256ths.
struct Stuetzstelle {
    int vorne = 0;
    int hinten = 0;
    std::uint32_t gewicht = 0;
};

// Where the centre of pixel `i` of `ganz` falls among `quelle` pixels,
// reckoned in whole numbers from `i` alone.
Stuetzstelle Stuetze(int i, int ganz, int quelle)
{
    const std::int64_t lage = ((2 * std::int64_t{i} + 1) * quelle - ganz) * 256 / (2 * std::int64_t{ganz});
    if (lage <= 0)
        return {};
    const auto vorne = static_cast<int>(lage >> 8);
    if (vorne >= quelle - 1)
        return {quelle - 1, quelle - 1, 0};
    return {vorne, vorne + 1, static_cast<std::uint32_t>(lage & 255)};
}

// A colour with each channel in 16 bits of its own, blue lowest: one product
// weighs all three at once, none spilling into the next, so blending costs
// two multiplications a pixel and gives the same bytes as channel by channel.
using Breit = std::uint64_t;

Breit Verbreitere(QRgb farbe)
{
    return (farbe & 0xff) | (Breit{farbe & 0xff00} << 8) | (Breit{farbe & 0xff0000} << 16);
}

QRgb Verenge(Breit farbe)
{
    return 0xff000000 | static_cast<QRgb>((farbe & 0xff) | ((farbe >> 8) & 0xff00) | ((farbe >> 16) & 0xff0000));
}

// `a` blended with `gewicht` 256ths of `b`, each channel rounded down.
Breit Mische(Breit a, Breit b, std::uint32_t gewicht)
{
    return ((a * (256 - gewicht) + b * gewicht) >> 8) & 0x00ff'00ff'00ff;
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
    if (!fassungen.empty())
        groessteFassung = fassungen.back().groesse;
}

bool Hintergrund::Vergroessert(QSize geraetegroesse) const
{
    return !fassungen.empty() && !Deckt(groessteFassung, geraetegroesse);
}

bool Hintergrund::Lade(QSize geraetegroesse)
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
            // Enlarging reads colours from a byte a pixel or from 32 bits.
            if (!geladen.isNull() && geladen.format() != QImage::Format_Indexed8)
                geladen = geladen.convertToFormat(QImage::Format_RGB32);
        }
        if (!geladen.isNull())
            return true;
        fassungen.erase(passend);
    }
    return false;
}

QImage Hintergrund::Gestreckt(QSize geraetegroesse)
{
    if (Vergroessert(geraetegroesse))
        return Vergroesserung(geraetegroesse, QRect(QPoint(), geraetegroesse));
    // Squares of an enlargement are of no use within the pictures' sizes.
    stuecke.clear();
    stueckGanz = QSize();
    if (!Lade(geraetegroesse))
        return {};
    // Stretching is fastest from 32-bit pixels. Kept in the file's own
    // colours (a byte a pixel), the picture in use costs a quarter of that;
    // its 32-bit form lives only while the stretched one is made.
    QImage vollfarbig = geladen.convertToFormat(QImage::Format_RGB32);
    if (vollfarbig.size() == geraetegroesse)
        return vollfarbig;
    // The picture chosen is the smallest that covers the size, so it is
    // seldom shrunk to less than half: then blending the nearest two pixels
    // each way still reads every pixel of it, and looks as averaging all of
    // them does, at a fifth of the cost. Shrunk further, in a window of an
    // odd shape, it is averaged, or blending would skip pixels.
    if (vollfarbig.width() > 2 * geraetegroesse.width() || vollfarbig.height() > 2 * geraetegroesse.height())
        return vollfarbig.scaled(geraetegroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage gestreckt(geraetegroesse, QImage::Format_RGB32);
    if (gestreckt.isNull())
        return {};
    QPainter maler(&gestreckt);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(gestreckt.rect(), vollfarbig);
    maler.end();
    return gestreckt;
}

QImage Hintergrund::Vergroesserung(QSize ganz, const QRect& teil)
{
    if (teil.isEmpty() || !Lade(ganz))
        return {};
    QImage bild(teil.size(), QImage::Format_RGB32);
    if (bild.isNull())
        return {};
    std::array<Breit, 256> farben{};
    if (geladen.format() == QImage::Format_Indexed8) {
        const QList<QRgb> tabelle = geladen.colorTable();
        for (std::size_t i = 0; i < farben.size() && i < static_cast<std::size_t>(tabelle.size()); ++i)
            farben[i] = Verbreitere(tabelle[static_cast<qsizetype>(i)]);
    }
    std::vector<Stuetzstelle> spalten(static_cast<std::size_t>(teil.width()));
    for (int x = 0; x < teil.width(); ++x)
        spalten[static_cast<std::size_t>(x)] = Stuetze(teil.left() + x, ganz.width(), geladen.width());
    const int links = spalten.front().vorne;
    // Each row of the picture is first blended with the next one down for
    // the row being made, then across.
    std::vector<Breit> gemischt(static_cast<std::size_t>(spalten.back().hinten - links + 1));
    for (int y = 0; y < teil.height(); ++y) {
        const Stuetzstelle zeile = Stuetze(teil.top() + y, ganz.height(), geladen.height());
        if (geladen.format() == QImage::Format_Indexed8) {
            const uchar* oben = geladen.constScanLine(zeile.vorne) + links;
            const uchar* unten = geladen.constScanLine(zeile.hinten) + links;
            for (std::size_t i = 0; i < gemischt.size(); ++i)
                gemischt[i] = Mische(farben[oben[i]], farben[unten[i]], zeile.gewicht);
        } else {
            const auto* oben = reinterpret_cast<const QRgb*>(geladen.constScanLine(zeile.vorne)) + links;
            const auto* unten = reinterpret_cast<const QRgb*>(geladen.constScanLine(zeile.hinten)) + links;
            for (std::size_t i = 0; i < gemischt.size(); ++i)
                gemischt[i] = Mische(Verbreitere(oben[i]), Verbreitere(unten[i]), zeile.gewicht);
        }
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (const Stuetzstelle& spalte : spalten)
            *ziel++ = Verenge(Mische(gemischt[static_cast<std::size_t>(spalte.vorne - links)],
                                     gemischt[static_cast<std::size_t>(spalte.hinten - links)], spalte.gewicht));
    }
    return bild;
}

const QImage* Hintergrund::VergroessertesStueck(QSize ganz, const QRect& stueck)
{
    if (ganz != stueckGanz) {
        stuecke.clear();
        stueckGanz = ganz;
    }
    const QRect teil = stueck.intersected(QRect(QPoint(), ganz));
    const auto Paar = [](int a, int b) { return (quint64{static_cast<quint32>(a)} << 32) | static_cast<quint32>(b); };
    const std::pair schluessel{Paar(teil.left(), teil.top()), Paar(teil.width(), teil.height())};
    if (const QImage* gemacht = stuecke.object(schluessel))
        return gemacht;
    QImage bild = Vergroesserung(ganz, teil);
    if (bild.isNull())
        return nullptr;
    const auto kosten = std::max<qsizetype>(1, bild.sizeInBytes() / 1024);
    if (kosten > stuecke.maxCost()) {
        uebergross = std::move(bild);
        return &uebergross;
    }
    stuecke.insert(schluessel, new QImage(std::move(bild)), kosten);
    return stuecke.object(schluessel);
}

} // namespace wuxo
