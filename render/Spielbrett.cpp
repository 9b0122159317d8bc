// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Spielbrett.h"

#include "render/Brettzugang.h"
#include "render/Zeiger.h"
#include "render/Zellgeometrie.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QWindowStateChangeEvent>

namespace wuxo {

Spielbrett::Spielbrett(const Spielzustand& zustand, const Hintergrund::Fundort& fundort, QWidget* parent)
    : QWidget(parent),
      zustand(zustand),
      HinterG(fundort)
{
    // The canvas covers every pixel it paints, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool zugangEingerichtet = [] {
        QAccessible::installFactory(&Brettzugang::Fabrik);
        return true;
    }();
    Q_UNUSED(zugangEingerichtet);
}

bool Spielbrett::Minimiert() const
{
    return window()->isMinimized();
}

QRect Spielbrett::Zellrechteck(std::int16_t X, std::int16_t Y) const
{
    const Pixelspanne waagerecht = Zellspanne(X, zellBreite, leinwandPixelProPixel);
    const Pixelspanne senkrecht = Zellspanne(Y, zellHoehe, leinwandPixelProPixel);
    return QRect(waagerecht.anfang, senkrecht.anfang, waagerecht.ende - waagerecht.anfang,
                 senkrecht.ende - senkrecht.anfang);
}

void Spielbrett::SkaliereSpielfeld()
{
    if (Minimiert())
        return;
    const std::int16_t breiteVorher = zellBreite;
    const std::int16_t hoeheVorher = zellHoehe;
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

    // While the cell size and the pixel ratio stay, so do the tile sizes.
    if (zellBreite != breiteVorher || zellHoehe != hoeheVorher || devicePixelRatio() != leinwandPixelProPixel)
        kacheln.VergissGroessen();
    leinwandPixelProPixel = devicePixelRatio();

    const QSize geraetegroesse = (QSizeF(size()) * leinwandPixelProPixel).toSize();
    Scalepic = HinterG.Gestreckt(geraetegroesse);
    if (Scalepic.isNull()) {
        Scalepic = QImage(geraetegroesse, QImage::Format_RGB32);
        Scalepic.fill(palette().color(QPalette::Window));
    }
    BeendeMaler();
    // A size beyond what memory holds leaves both images null: nothing is drawn.
    if (Scalepic.isNull())
        leinwand = QImage();
    else if (leinwand.size() != Scalepic.size())
        leinwand = QImage(Scalepic.size(), QImage::Format_RGB32);

    SpielFeldRefresh();
    feldBereit = true;
}

void Spielbrett::ZeichneHintergrund()
{
    if (leinwand.isNull())
        return;
    // The background has no transparency: drawn over the canvas, it replaces
    // what lay there, as fast as a copy.
    Maler().drawImage(0, 0, Scalepic);
    ZeigeNeu(leinwand.rect());
}

void Spielbrett::SpielFeldRefresh()
{
    ZeigeSanduhr();
    // The background asks for the whole board to be shown, so the tiles need
    // no requests of their own.
    ZeichneHintergrund();
    const bool schlange = !Minimiert();
    for (std::int16_t x = 0; x < zustand.AnzahlSpalten && !leinwand.isNull(); ++x) {
        for (std::int16_t y = 0; y < zustand.AnzahlZeilen; ++y) {
            switch (zustand.Spielfeld(x, y)) {
            case Rechts:
            case Links:
            case Unten:
            case Oben:
                if (schlange)
                    MaleKachel(Kachel::Koerper, x, y);
                break;
            case Futter:
                MaleKachel(Kachel::Futter, x, y);
                break;
            case Hindernis:
                MaleKachel(Kachel::Hindernis, x, y);
                break;
            default:
                break;
            }
            if (schlange && x == zustand.KopfX && y == zustand.KopfY)
                MaleKachel(Kachel::Kopf, x, y);
            if (schlange && x == zustand.SchwanzX && y == zustand.SchwanzY)
                MaleKachel(Kachel::Schwanz, x, y);
        }
    }
    ZeigeStandardzeiger();
}

QPainter& Spielbrett::Maler()
{
    if (!leinwandMaler.isActive())
        leinwandMaler.begin(&leinwand);
    return leinwandMaler;
}

void Spielbrett::BeendeMaler()
{
    if (leinwandMaler.isActive())
        leinwandMaler.end();
}

const QImage& Spielbrett::Leinwand()
{
    BeendeMaler();
    return leinwand;
}

QRect Spielbrett::MaleKachel(Kachel kachel, std::int16_t X, std::int16_t Y)
{
    const QRect zelle = Zellrechteck(X, Y);
    if (zelle.isEmpty())
        return {};
    Maler().drawImage(zelle.topLeft(), kacheln.Bild(kachel, zelle.size()));
    return zelle;
}

void Spielbrett::ZeichneEinzeln(Kachel kachel, std::int16_t X, std::int16_t Y)
{
    if (!leinwand.isNull())
        ZeigeNeu(MaleKachel(kachel, X, Y));
}

void Spielbrett::ZeichneKopfBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        ZeichneEinzeln(Kachel::Kopf, X, Y);
}

void Spielbrett::ZeichneKoerperBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        ZeichneEinzeln(Kachel::Koerper, X, Y);
}

void Spielbrett::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y)
{
    if (!Minimiert())
        ZeichneEinzeln(Kachel::Schwanz, X, Y);
}

void Spielbrett::ZeichneFutterBild(std::int16_t X, std::int16_t Y)
{
    ZeichneEinzeln(Kachel::Futter, X, Y);
}

void Spielbrett::ZeichnehindernisBild(std::int16_t X, std::int16_t Y)
{
    ZeichneEinzeln(Kachel::Hindernis, X, Y);
}

void Spielbrett::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y)
{
    if (Minimiert() || leinwand.isNull())
        return;
    const QRect zelle = Zellrechteck(X, Y);
    Maler().drawImage(zelle.topLeft(), Scalepic, zelle);
    ZeigeNeu(zelle);
}

void Spielbrett::ZeigeNeu(const QRect& geraetepixel)
{
    const QRect logisch = QRectF(QPointF(geraetepixel.topLeft()) / leinwandPixelProPixel,
                                 QSizeF(geraetepixel.size()) / leinwandPixelProPixel)
                              .toAlignedRect()
                              .intersected(rect());
    // A tick draws into a cell up to three times; once asked, it is shown.
    if (logisch.isEmpty() || eigeneAenderungen.contains(logisch))
        return;
    eigeneAenderungen += logisch;
    update(logisch);
}

void Spielbrett::resizeEvent(QResizeEvent* /*ereignis*/)
{
    SkaliereSpielfeld();
}

void Spielbrett::paintEvent(QPaintEvent* ereignis)
{
    // Our own drawing is on the canvas already. A region beyond it was laid
    // open by the system, which expects the board redrawn from the game
    // state: so a head that ended the game on an obstacle shows over it.
    const bool freigelegt = !(ereignis->region() - eigeneAenderungen).isEmpty();
    eigeneAenderungen = QRegion();
    if (freigelegt && feldBereit)
        SpielFeldRefresh();
    BeendeMaler();

    QPainter maler(this);
    for (const QRect& bereich : ereignis->region()) {
        const QRect quelle = QRectF(QPointF(bereich.topLeft()) * leinwandPixelProPixel,
                                    QSizeF(bereich.size()) * leinwandPixelProPixel)
                                 .toAlignedRect()
                                 .intersected(leinwand.rect());
        if (!quelle.isEmpty())
            maler.drawImage(QRectF(QPointF(quelle.topLeft()) / leinwandPixelProPixel,
                                   QSizeF(quelle.size()) / leinwandPixelProPixel),
                            leinwand, quelle);
    }
    // A client area grown while the cells were too small to redraw.
    const QRectF leinwandLogisch(QPointF(0, 0), QSizeF(leinwand.size()) / leinwandPixelProPixel);
    for (const QRect& rest : ereignis->region() - leinwandLogisch.toAlignedRect())
        maler.fillRect(rest, palette().window());
}

void Spielbrett::showEvent(QShowEvent* /*ereignis*/)
{
    // Only the top-level window learns that it was restored; installing the
    // same filter again is harmless.
    window()->installEventFilter(this);
}

bool Spielbrett::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == window() && ereignis->type() == QEvent::WindowStateChange) {
        const auto* wechsel = static_cast<QWindowStateChangeEvent*>(ereignis);
        if ((wechsel->oldState() & Qt::WindowMinimized) && !Minimiert())
            SkaliereSpielfeld();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace wuxo
