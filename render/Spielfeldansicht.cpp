// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Spielfeldansicht.h"

#include "render/Spielfeldzugang.h"
#include "render/Zeiger.h"
#include "render/Zellgeometrie.h"

#include <QAccessible>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace wuxo {

namespace {

// A cell narrower or lower than about 12 pixels shows too little of its tile
// for the green snake to stand out from the green palms behind it: the
// background under the board is then half covered with a dark grey, which
// darkens it and takes most of its colour, so the bright tiles stand out.
constexpr std::int16_t DeutlicheZelle = 12 * TwipsProPixel;
const QColor Dimmfarbe(48, 48, 48, 128);

} // namespace

Spielfeldansicht::Spielfeldansicht(const Spielzustand& zustand, const Hintergrund::Fundort& fundort, QWidget* parent)
    : QWidget(parent),
      zustand(zustand),
      HinterG(fundort)
{
    // Every paint covers its region, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool zugangEingerichtet = [] {
        QAccessible::installFactory(&Spielfeldzugang::Fabrik);
        return true;
    }();
    Q_UNUSED(zugangEingerichtet);
}

bool Spielfeldansicht::Minimiert() const
{
    return window()->isMinimized();
}

QRect Spielfeldansicht::Zellrechteck(std::int16_t X, std::int16_t Y) const
{
    const auto x = static_cast<std::size_t>(X);
    const auto y = static_cast<std::size_t>(Y);
    if (X < 0 || Y < 0 || x + 1 >= raster.kantenX.size() || y + 1 >= raster.kantenY.size())
        return {};
    return QRect(QPoint(raster.kantenX[x], raster.kantenY[y]), QPoint(raster.kantenX[x + 1] - 1, raster.kantenY[y + 1] - 1));
}

std::vector<int> Spielfeldansicht::Kanten(std::int16_t anzahl, std::int16_t zellmass) const
{
    // Cell i ends where cell i + 1 begins.
    std::vector<int> kanten;
    for (int zelle = 0; zelle <= anzahl + 1; ++zelle)
        kanten.push_back(Zellspanne(static_cast<std::int16_t>(zelle), zellmass, raster.pixelProPixel).anfang);
    return kanten;
}

void Spielfeldansicht::SkaliereSpielfeld()
{
    if (Minimiert())
        return;
    zellBreite = Zellmass(std::int64_t{width()} * TwipsProPixel, zustand.AnzahlSpalten);
    zellHoehe = Zellmass(std::int64_t{height()} * TwipsProPixel, zustand.AnzahlZeilen);
    if (zellBreite < KleinsteZelle) {
        zellBreite = KleinsteZelle;
        return;
    }
    if (zellHoehe < KleinsteZelle) {
        zellHoehe = KleinsteZelle;
        return;
    }
    feldBereit = false;

    const qreal pixelProPixel = devicePixelRatio();
    raster.zellBreite = zellBreite;
    raster.zellHoehe = zellHoehe;
    raster.pixelProPixel = pixelProPixel;

    const QSize geraetegroesse = (QSizeF(size()) * pixelProPixel).toSize();
    // Cells this small fit only a window far smaller than the pictures, so
    // an enlarged background never needs dimming.
    const bool gedimmt = zellBreite < DeutlicheZelle || zellHoehe < DeutlicheZelle;
    if (grundGroesse != geraetegroesse || grundGedimmt != gedimmt) {
        // The old picture goes first, so that two full-size ones never live
        // at once; a size beyond what memory holds leaves none.
        Scalepic = QImage();
        grundGroesse = geraetegroesse;
        grundGedimmt = gedimmt;
        if (!HinterG.Vergroessert(geraetegroesse)) {
            // Reading and stretching a picture is the one step of a redraw
            // that can last long enough for a player to see the pointer.
            ZeigeSanduhr();
            Scalepic = HinterG.Gestreckt(geraetegroesse);
            ZeigeStandardzeiger();
        }
        DimmeFuerZellen(Scalepic, zellBreite, zellHoehe);
    }

    SpielFeldRefresh();
    feldBereit = true;
}

void Spielfeldansicht::DimmeFuerZellen(QImage& grund, std::int16_t zellBreite, std::int16_t zellHoehe)
{
    if (grund.isNull() || (zellBreite >= DeutlicheZelle && zellHoehe >= DeutlicheZelle))
        return;
    QPainter dimmer(&grund);
    dimmer.fillRect(grund.rect(), Dimmfarbe);
}

void Spielfeldansicht::ZeichneHintergrund()
{
    // The grid of the level now played, its spare column and row included.
    raster.spalten = zustand.AnzahlSpalten;
    raster.zeilen = zustand.AnzahlZeilen;
    raster.kantenX = Kanten(raster.spalten, raster.zellBreite);
    raster.kantenY = Kanten(raster.zeilen, raster.zellHoehe);
    const auto masse = [](const std::vector<int>& kanten) {
        std::vector<int> masse;
        for (std::size_t i = 1; i < kanten.size(); ++i)
            masse.push_back(kanten[i] - kanten[i - 1]);
        return masse;
    };
    kacheln.BehalteGroessen(masse(raster.kantenX), masse(raster.kantenY));
    const auto bisZumRand = [](std::vector<int> kanten, int rand) {
        std::erase_if(kanten, [rand](int kante) { return kante >= rand; });
        kanten.push_back(rand);
        return kanten;
    };
    raster.grundKantenX = bisZumRand(raster.kantenX, grundGroesse.width());
    raster.grundKantenY = bisZumRand(raster.kantenY, grundGroesse.height());
    const auto zellen = static_cast<std::size_t>(std::max(raster.spalten + 1, 0) * std::max(raster.zeilen + 1, 0));
    schichten.resize(zellen);
    // Cleared rather than replaced, each cell keeps its room for tiles.
    for (std::vector<Kachel>& zelle : schichten)
        zelle.clear();
    ZeigeNeu(QRect(QPoint(), grundGroesse));
}

void Spielfeldansicht::SpielFeldRefresh()
{
    // Noting the tiles takes microseconds, the paint events draw them: no
    // pointer would be seen, and the first busy pointer costs loading the
    // cursor theme.
    // The background asks for the whole board to be shown, so the tiles need
    // no requests of their own.
    ZeichneHintergrund();
    const bool schlange = !Minimiert();
    // The grid was just set to the game's, its cells lie column by column.
    auto zelle = schichten.begin();
    for (std::int16_t x = 0; x < zustand.AnzahlSpalten; ++x, ++zelle) {
        for (std::int16_t y = 0; y < zustand.AnzahlZeilen; ++y, ++zelle) {
            switch (zustand.Spielfeld(x, y)) {
            case Rechts:
            case Links:
            case Unten:
            case Oben:
                if (schlange)
                    zelle->push_back(Kachel::Koerper);
                break;
            case Futter:
                zelle->push_back(Kachel::Futter);
                break;
            case Hindernis:
                zelle->push_back(Kachel::Hindernis);
                break;
            default:
                break;
            }
        }
    }
    // The tail over the head, both over what their cells hold.
    if (schlange && zustand.ImSpielbereich(zustand.KopfX, zustand.KopfY))
        Schichten(zustand.KopfX, zustand.KopfY)->push_back(Kachel::Kopf);
    if (schlange && zustand.ImSpielbereich(zustand.SchwanzX, zustand.SchwanzY))
        Schichten(zustand.SchwanzX, zustand.SchwanzY)->push_back(Kachel::Schwanz);
}

std::vector<Kachel>* Spielfeldansicht::Schichten(std::int16_t X, std::int16_t Y)
{
    if (X < 0 || Y < 0 || X > raster.spalten || Y > raster.zeilen)
        return nullptr;
    return &schichten[static_cast<std::size_t>(X) * static_cast<std::size_t>(raster.zeilen + 1) +
                      static_cast<std::size_t>(Y)];
}

void Spielfeldansicht::Lege(Kachel kachel, std::int16_t X, std::int16_t Y)
{
    std::vector<Kachel>* zelle = Schichten(X, Y);
    if (!zelle || grundGroesse.isEmpty())
        return;
    zelle->push_back(kachel);
    ZeigeNeu(Zellrechteck(X, Y));
}

void Spielfeldansicht::ZeichneKopfBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        Lege(Kachel::Kopf, X, Y);
}

void Spielfeldansicht::ZeichneKoerperBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        Lege(Kachel::Koerper, X, Y);
}

void Spielfeldansicht::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        Lege(Kachel::Schwanz, X, Y);
}

void Spielfeldansicht::ZeichneFutterBild(std::int16_t X, std::int16_t Y)
{
    Lege(Kachel::Futter, X, Y);
}

void Spielfeldansicht::ZeichneHindernisBild(std::int16_t X, std::int16_t Y)
{
    Lege(Kachel::Hindernis, X, Y);
}

void Spielfeldansicht::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y)
{
    std::vector<Kachel>* zelle = Schichten(X, Y);
    if (Minimiert() || !zelle || grundGroesse.isEmpty())
        return;
    zelle->clear();
    ZeigeNeu(Zellrechteck(X, Y));
}

void Spielfeldansicht::ZeigeNeu(const QRect& geraetepixel)
{
    // Every logical pixel that shares a device pixel with the change: Qt
    // repaints at least the device pixels those cover.
    const QRect logisch = QRectF(QPointF(geraetepixel.topLeft()) / raster.pixelProPixel,
                                 QSizeF(geraetepixel.size()) / raster.pixelProPixel)
                              .toAlignedRect()
                              .intersected(rect());
    if (logisch.isEmpty())
        return;
    eigeneAenderungen += logisch;
    update(logisch);
}

std::pair<int, int> Spielfeldansicht::Zellen(int von, int bis, const std::vector<int>& kanten)
{
    if (kanten.size() < 2)
        return {0, -1};
    // The first cell that ends after `von`, the last that begins at `bis` or before.
    const auto erste = std::upper_bound(kanten.begin() + 1, kanten.end(), von) - (kanten.begin() + 1);
    const auto letzte = std::upper_bound(kanten.begin(), kanten.end() - 1, bis) - kanten.begin() - 1;
    return {static_cast<int>(erste), static_cast<int>(letzte)};
}

void Spielfeldansicht::Male(QPainter& maler, const QRegion& geraetebereich)
{
    for (const QRect& bereich : geraetebereich) {
        // Each part is laid anew from the ground up and nothing beyond it is
        // touched, so parts drawn at different times fit together exactly.
        maler.setClipRect(bereich);
        LegeGrund(maler, bereich.intersected(QRect(QPoint(), grundGroesse)));
        // A client area grown while the cells were too small to redraw.
        for (const QRect& rest : QRegion(bereich) - QRect(QPoint(), grundGroesse))
            maler.fillRect(rest, palette().window());

        const auto [ersteSpalte, letzteSpalte] = Zellen(bereich.left(), bereich.right(), raster.kantenX);
        const auto [ersteZeile, letzteZeile] = Zellen(bereich.top(), bereich.bottom(), raster.kantenY);
        for (int x = ersteSpalte; x <= letzteSpalte; ++x) {
            for (int y = ersteZeile; y <= letzteZeile; ++y) {
                const auto X = static_cast<std::int16_t>(x);
                const auto Y = static_cast<std::int16_t>(y);
                const std::vector<Kachel>* zelle = Schichten(X, Y);
                if (!zelle || zelle->empty())
                    continue;
                const QRect rechteck = Zellrechteck(X, Y);
                for (const Kachel kachel : *zelle)
                    maler.drawImage(rechteck.topLeft(), kacheln.Bild(kachel, rechteck.size()));
            }
        }
    }
}

void Spielfeldansicht::LegeGrund(QPainter& maler, const QRect& grund)
{
    if (grund.isEmpty())
        return;
    if (!Scalepic.isNull()) {
        maler.drawImage(grund.topLeft(), Scalepic, grund);
        return;
    }
    // Enlarged piece by piece, the background costs a few hundred cells of
    // memory however large the window. Each cell is a piece, so the cells a
    // tick shows anew are enlarged once each and found made when shown
    // again; a piece asked for only in part (the edge of an exposed area, a
    // rounding's pixel at a fractional scale) is made for that part alone.
    const auto kante = [](const std::vector<int>& kanten, int i) { return kanten[static_cast<std::size_t>(i)]; };
    const std::vector<int>& spalten = raster.grundKantenX;
    const std::vector<int>& zeilen = raster.grundKantenY;
    const auto [ersteSpalte, letzteSpalte] = Zellen(grund.left(), grund.right(), spalten);
    const auto [ersteZeile, letzteZeile] = Zellen(grund.top(), grund.bottom(), zeilen);
    for (int y = ersteZeile; y <= letzteZeile; ++y) {
        for (int x = ersteSpalte; x <= letzteSpalte; ++x) {
            const QRect stueck(QPoint(kante(spalten, x), kante(zeilen, y)),
                               QPoint(kante(spalten, x + 1) - 1, kante(zeilen, y + 1) - 1));
            const QRect teil = stueck.intersected(grund);
            if (teil.isEmpty())
                continue;
            QImage einzeln;
            const QImage* bild = &einzeln;
            if (teil == stueck)
                bild = HinterG.VergroessertesStueck(grundGroesse, stueck);
            else
                einzeln = HinterG.Vergroesserung(grundGroesse, teil);
            if (bild && !bild->isNull())
                maler.drawImage(teil.topLeft(), *bild);
            else
                maler.fillRect(teil, palette().window());
        }
    }
}

QImage Spielfeldansicht::Bild()
{
    if (grundGroesse.isEmpty())
        return {};
    QImage bild(grundGroesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    Male(maler, QRegion(bild.rect()));
    return bild;
}

void Spielfeldansicht::resizeEvent(QResizeEvent* /*ereignis*/)
{
    SkaliereSpielfeld();
}

void Spielfeldansicht::paintEvent(QPaintEvent* ereignis)
{
    // A region beyond our own requests was laid open by the system, which
    // expects the board redrawn from the game state: so a head that ended
    // the game on an obstacle shows over it.
    const bool freigelegt = !(ereignis->region() - eigeneAenderungen).isEmpty();
    eigeneAenderungen = QRegion();
    // A window moved to a screen of another pixel ratio keeps its size.
    if (feldBereit && devicePixelRatio() != raster.pixelProPixel)
        SkaliereSpielfeld();
    else if (freigelegt && feldBereit)
        SpielFeldRefresh();

    QPainter maler(this);
    // The painter then works in device pixels, the board's corner on the
    // device pixel where Qt puts it in the window (a place in logical pixels
    // may fall between device pixels): the tiles and the background are
    // copied as they are, never scaled or moved by a fraction.
    const qreal pixelProPixel = raster.pixelProPixel;
    const QPointF ort = QPointF(mapTo(window(), QPoint(0, 0))) * pixelProPixel;
    const QPoint eck(qRound(ort.x()), qRound(ort.y()));
    // Qt moves the painter by the place in logical pixels and then scales:
    // this undoes both and moves by the place in device pixels instead. The
    // move is the small difference of the two places, so Qt's product lands
    // on whole device pixels exactly: a hair beyond one (48 × 0.4 − 19 is
    // not 0.2 in floating point), and Qt passes over an image whose first
    // row or column is the last one a paint may reach, leaving it unshown.
    const QPointF versatz = (QPointF(eck) - ort) / pixelProPixel;
    maler.setWorldTransform(QTransform(1 / pixelProPixel, 0, 0, 1 / pixelProPixel, versatz.x(), versatz.y()));

    // Exactly the device pixels Qt lets the painter reach, as it rounded
    // the region; where it does not tell, a pixel more on each side of the
    // region is sure to cover its rounding.
    QRegion geraetebereich = maler.paintEngine()->systemClip().translated(-eck);
    if (geraetebereich.isEmpty()) {
        for (const QRect& bereich : ereignis->region())
            geraetebereich += QRectF(QPointF(bereich.topLeft()) * pixelProPixel, QSizeF(bereich.size()) * pixelProPixel)
                                  .toAlignedRect()
                                  .adjusted(-1, -1, 1, 1);
    }
    Male(maler, geraetebereich);
}

void Spielfeldansicht::showEvent(QShowEvent* /*ereignis*/)
{
    // Only the top-level window learns that it was restored; installing the
    // same filter again is harmless.
    window()->installEventFilter(this);
}

bool Spielfeldansicht::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == window() && ereignis->type() == QEvent::WindowStateChange) {
        const auto* wechsel = static_cast<QWindowStateChangeEvent*>(ereignis);
        if ((wechsel->oldState() & Qt::WindowMinimized) && !Minimiert())
            SkaliereSpielfeld();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace wuxo
