// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/Hintergrund.h"
#include "render/Kachelsatz.h"
#include "game/Spielzustand.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdint>

namespace wuxo {

// The board in the main window's client area. Every drawing operation paints
// into a canvas of the client size in device pixels and asks the screen to
// show the cells it changed; the paint event copies the canvas to the screen.
// Cell sizes are in twips (15 to a logical pixel); the cell edges are mapped
// to whole device pixels by one rule, so tiles neither overlap nor leave gaps.
class Spielbrett : public QWidget {
    Q_OBJECT
public:
    // The background pictures lie where `fundort` says.
    Spielbrett(const Spielzustand& zustand, const Hintergrund::Fundort& fundort, QWidget* parent = nullptr);

    // Fits the cells and the stretched background to the client area and
    // redraws; too small a client area keeps the old drawing.
    void SkaliereSpielfeld();
    void ZeichneHintergrund();
    void SpielFeldRefresh();

    // While the window is minimized the snake tiles and the restores do
    // nothing; food and obstacles are drawn all the same.
    void ZeichneKopfBild(std::int16_t X, std::int16_t Y);
    void ZeichneKoerperBild(std::int16_t X, std::int16_t Y);
    void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y);
    void ZeichneFutterBild(std::int16_t X, std::int16_t Y);
    void ZeichnehindernisBild(std::int16_t X, std::int16_t Y);
    void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y);

    bool FeldBereit() const { return feldBereit; }
    const Spielzustand& Zustand() const { return zustand; }
    std::int16_t ZellBreite() const { return zellBreite; }
    std::int16_t ZellHoehe() const { return zellHoehe; }

    // What the board shows, in device pixels. The drawing so far is finished
    // first, so a copy taken of it stays as it is.
    const QImage& Leinwand();
    // The device pixels of the canvas that cell (X, Y) covers.
    QRect Zellrechteck(std::int16_t X, std::int16_t Y) const;
    // The tile as drawn into a cell of `groesse` device pixels.
    const QImage& Kachelbild(Kachel kachel, QSize groesse) { return kacheln.Bild(kachel, groesse); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Minimiert() const;
    // Opening a painter costs more than all the blits of a tick, so one stays
    // open on the canvas until the canvas is shown, read or replaced.
    QPainter& Maler();
    void BeendeMaler();
    // Draws into the canvas only and returns the device pixels changed.
    QRect MaleKachel(Kachel kachel, std::int16_t X, std::int16_t Y);
    void ZeichneEinzeln(Kachel kachel, std::int16_t X, std::int16_t Y);
    // Has the screen show the canvas anew within `geraetepixel`.
    void ZeigeNeu(const QRect& geraetepixel);

    const Spielzustand& zustand;
    Kachelsatz kacheln;
    Hintergrund HinterG;
    // The background stretched to the client area, from which cells are restored.
    QImage Scalepic;
    QImage leinwand;
    // Declared after the canvas, so it is finished before the canvas goes.
    QPainter leinwandMaler;
    qreal leinwandPixelProPixel = 1.0;
    std::int16_t zellBreite = 0;
    std::int16_t zellHoehe = 0;
    bool feldBereit = false;
    // Logical pixels our own drawing has asked to be shown since the last
    // paint event; whatever else a paint event covers was exposed.
    QRegion eigeneAenderungen;
};

} // namespace wuxo
