// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/Hintergrund.h"
#include "render/Kachelsatz.h"
#include "game/Spielzustand.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

namespace wuxo {

// The board in the main window's client area. The drawing operations do not
// paint: they note which tiles lie on each cell, in the order drawn, and ask
// the screen to show the cell anew. The paint event then draws whatever part
// of the board it is asked for straight into the window, from the stretched
// background and the tiles, so every part of the screen is always drawn from
// the same notes by the same rule, whatever the pixel ratio. No picture of
// the whole board is kept besides the background and Qt's own window buffer.
// Cell sizes are in twips (15 to a logical pixel); the cell edges are mapped
// to whole device pixels by one rule, so tiles neither overlap nor leave gaps.
class Spielfeldansicht : public QWidget {
    Q_OBJECT
public:
    // The background pictures lie where `fundort` says.
    Spielfeldansicht(const Spielzustand& zustand, const Hintergrund::Fundort& fundort, QWidget* parent = nullptr);

    // Fits the cells and the stretched background to the client area and
    // redraws; too small a client area keeps the old drawing, cell size and
    // all.
    void SkaliereSpielfeld();
    void ZeichneHintergrund();
    void SpielFeldRefresh();

    // While the window is minimized the snake tiles and the restores do
    // nothing; food and obstacles are drawn all the same.
    void ZeichneKopfBild(std::int16_t X, std::int16_t Y);
    void ZeichneKoerperBild(std::int16_t X, std::int16_t Y);
    void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y);
    void ZeichneFutterBild(std::int16_t X, std::int16_t Y);
    void ZeichneHindernisBild(std::int16_t X, std::int16_t Y);
    void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y);

    bool FeldBereit() const { return feldBereit; }
    const Spielzustand& Zustand() const { return zustand; }
    std::int16_t ZellBreite() const { return zellBreite; }
    std::int16_t ZellHoehe() const { return zellHoehe; }

    // What the board shows, in device pixels, drawn afresh; null while there
    // is nothing to draw on.
    QImage Bild();
    // The device pixels of the board that cell (X, Y) covers; empty for a
    // cell off the grid.
    QRect Zellrechteck(std::int16_t X, std::int16_t Y) const;
    // The stretched background as the board lays it under cells of the given
    // size in twips: dimmed where the cells are too small to stand out on it.
    static void DimmeFuerZellen(QImage& grund, std::int16_t zellBreite, std::int16_t zellHoehe);
    // The tile as drawn into a cell of `groesse` device pixels.
    const QImage& Kachelbild(Kachel kachel, QSize groesse) { return kacheln.Bild(kachel, groesse); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The cell size and pixel ratio the drawing was made for, and the grid,
    // spare column and row included, whose cells it notes.
    struct Raster {
        std::int16_t zellBreite = 0;
        std::int16_t zellHoehe = 0;
        qreal pixelProPixel = 1.0;
        std::int16_t spalten = 0;
        std::int16_t zeilen = 0;
        // Where each cell begins in device pixels, and where the last ends.
        std::vector<int> kantenX;
        std::vector<int> kantenY;
        // The same cut at the client area's edge, which may also lie beyond
        // the last cell: the pieces an enlarged background is made in.
        std::vector<int> grundKantenX;
        std::vector<int> grundKantenY;
    };

    bool Minimiert() const;
    void Lege(Kachel kachel, std::int16_t X, std::int16_t Y);
    std::vector<Kachel>* Schichten(std::int16_t X, std::int16_t Y);
    // Has the screen show the board anew within `geraetepixel`.
    void ZeigeNeu(const QRect& geraetepixel);
    // Draws the board within `geraetebereich` with a painter that works in
    // the board's device pixels.
    void Male(QPainter& maler, const QRegion& geraetebereich);
    // Lays the background within `grund`, or the window's colour without one.
    void LegeGrund(QPainter& maler, const QRect& grund);
    // The columns or rows whose cells reach into device pixels [von, bis].
    static std::pair<int, int> Zellen(int von, int bis, const std::vector<int>& kanten);
    // The cell edges along an axis of `anzahl` cells and the spare one.
    std::vector<int> Kanten(std::int16_t anzahl, std::int16_t zellmass) const;

    const Spielzustand& zustand;
    Kachelsatz kacheln;
    Hintergrund HinterG;
    // The client area in device pixels, and the background stretched to
    // it: the whole board's ground, from which cells are restored. Null when
    // the background is enlarged where it is drawn, or there is none.
    QSize grundGroesse;
    QImage Scalepic;
    // Whether `Scalepic` is dimmed for cells too small to stand out on it.
    bool grundGedimmt = false;
    Raster raster;
    // The tiles on each cell since its background was last laid, bottom up;
    // column by column.
    std::vector<std::vector<Kachel>> schichten;
    std::int16_t zellBreite = 0;
    std::int16_t zellHoehe = 0;
    bool feldBereit = false;
    // Logical pixels our own drawing has asked to be shown since the last
    // paint event; whatever else a paint event covers was exposed.
    QRegion eigeneAenderungen;
};

} // namespace wuxo
