// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Spielfeldansicht.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <initializer_list>
#include <memory>

using namespace wuxo;

using Zeichenoperation = void (Spielfeldansicht::*)(std::int16_t, std::int16_t);
Q_DECLARE_METATYPE(Zeichenoperation)
Q_DECLARE_METATYPE(wuxo::Kachel)
Q_DECLARE_METATYPE(wuxo::Spielstaerke)

namespace {

Spielzustand LeeresBrett(const Spielstaerke& stufe)
{
    Spielzustand zustand;
    zustand.UebernimmStufe(stufe);
    zustand.Spielfeld = Spielfeld(zustand.AnzahlSpalten, zustand.AnzahlZeilen);
    // Head and tail off the board, so that only what a test puts there shows.
    zustand.KopfX = zustand.SchwanzX = -1;
    zustand.KopfY = zustand.SchwanzY = -1;
    return zustand;
}

Hintergrund::Fundort InOrdner(const QString& ordner)
{
    return [ordner](const QString& datei) { return ordner + u'/' + datei; };
}

// The board and the game state it shows, sized like a client area.
struct Brett {
    Spielzustand zustand;
    Spielfeldansicht brett;

    Brett(const Spielstaerke& stufe, QSize groesse, const QString& bilderordner = QStringLiteral(WUXO_APP_DIR))
        : zustand(LeeresBrett(stufe)), brett(zustand, InOrdner(bilderordner))
    {
        brett.resize(groesse);
        brett.SkaliereSpielfeld();
    }

    QImage Hintergrund()
    {
        return wuxo::Hintergrund(InOrdner(QStringLiteral(WUXO_APP_DIR))).Gestreckt(brett.Bild().size());
    }

    QImage Zelle(std::int16_t x, std::int16_t y) { return brett.Bild().copy(brett.Zellrechteck(x, y)); }
};

// Checks `zelle` of the canvas layer by layer, from the background up: each
// opaque tile pixel hides what lies below, each transparent one lets it show.
// Pixels that a tile only half covers are left out. Returns the first
// mismatch, or an empty text.
QString PruefeSchichten(const QImage& leinwand, const QImage& hintergrund, QRect zelle,
                        std::initializer_list<QImage> kacheln)
{
    for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
        for (int x = zelle.left(); x <= zelle.right(); ++x) {
            QRgb erwartet = hintergrund.pixel(x, y);
            bool bekannt = true;
            for (const QImage& kachel : kacheln) {
                const QRgb punkt = kachel.pixel(x - zelle.left(), y - zelle.top());
                if (qAlpha(punkt) == 255)
                    erwartet = punkt;
                else if (qAlpha(punkt) != 0)
                    bekannt = false;
            }
            if (bekannt && leinwand.pixel(x, y) != erwartet)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(leinwand.pixel(x, y), 8, 16)
                    .arg(erwartet, 8, 16);
        }
    }
    return {};
}

bool HatDeckendeUndDurchsichtigePixel(const QImage& kachel)
{
    bool deckend = false;
    bool durchsichtig = false;
    for (int y = 0; y < kachel.height(); ++y) {
        for (int x = 0; x < kachel.width(); ++x) {
            deckend |= qAlpha(kachel.pixel(x, y)) == 255;
            durchsichtig |= qAlpha(kachel.pixel(x, y)) == 0;
        }
    }
    return deckend && durchsichtig;
}

// A tile drawn for its cell rather than enlarged from a small bitmap: far
// more colours than a bitmap's handful repeated in blocks, and an outline
// that goes from see-through to solid within about a pixel instead of
// being smeared over several. Returns what falls short, or an empty text.
QString PruefeFeinheit(const QImage& kachel)
{
    QSet<QRgb> farben;
    int bedeckt = 0;
    int halb = 0;
    for (int y = 0; y < kachel.height(); ++y) {
        for (int x = 0; x < kachel.width(); ++x) {
            const QRgb punkt = kachel.pixel(x, y);
            if (qAlpha(punkt) == 0)
                continue;
            ++bedeckt;
            halb += qAlpha(punkt) < 255;
            farben.insert(punkt);
        }
    }
    const double halbAnteil = double(halb) / qMax(bedeckt, 1);
    if (farben.size() < 1000 || halbAnteil > 0.12)
        return QStringLiteral("%1 colours, %2 of the covered pixels half see-through")
            .arg(farben.size())
            .arg(halbAnteil);
    return {};
}

// The board's canvas has the widget's device pixels; the suite also runs
// with a fractional pixel ratio.
QSize Geraetegroesse(const QWidget& widget, QSize logisch)
{
    return (QSizeF(logisch) * widget.devicePixelRatio()).toSize();
}

// A cell edge in twips as a device pixel, rounded half up.
int Geraetepixel(const QWidget& widget, int twips)
{
    return qFloor(twips * widget.devicePixelRatio() / 15.0 + 0.5);
}

Zeichenoperation Operation(Kachel kachel)
{
    switch (kachel) {
    case Kachel::Kopf:
        return &Spielfeldansicht::ZeichneKopfBild;
    case Kachel::Koerper:
        return &Spielfeldansicht::ZeichneKoerperBild;
    case Kachel::Schwanz:
        return &Spielfeldansicht::ZeichneSchwanzBild;
    case Kachel::Futter:
        return &Spielfeldansicht::ZeichneFutterBild;
    case Kachel::Hindernis:
        break;
    }
    return &Spielfeldansicht::ZeichneHindernisBild;
}

void KachelSpalte()
{
    QTest::addColumn<Kachel>("kachel");
    QTest::newRow("head") << Kachel::Kopf;
    QTest::newRow("body") << Kachel::Koerper;
    QTest::newRow("tail") << Kachel::Schwanz;
    QTest::newRow("food") << Kachel::Futter;
    QTest::newRow("obstacle") << Kachel::Hindernis;
}

} // namespace

class TestSpielfeldansicht : public QObject {
    Q_OBJECT

private slots:
    void ZellgroesseFolgtDemClientbereich_data()
    {
        QTest::addColumn<Spielstaerke>("stufe");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("zellBreite");
        QTest::addColumn<int>("zellHoehe");
        // 7005 x 4995 twips: 291.875 and 312.19.
        QTest::newRow("beginner, small") << Anfaenger << QSize(467, 333) << 292 << 312;
        QTest::newRow("expert, full HD") << Profi << QSize(1920, 1080) << 411 << 324;
    }

    void ZellgroesseFolgtDemClientbereich()
    {
        QFETCH(Spielstaerke, stufe);
        QFETCH(QSize, groesse);
        QFETCH(int, zellBreite);
        QFETCH(int, zellHoehe);
        Brett b(stufe, groesse);
        QCOMPARE(b.brett.ZellBreite(), zellBreite);
        QCOMPARE(b.brett.ZellHoehe(), zellHoehe);
        QVERIFY(b.brett.FeldBereit());
        QCOMPARE(b.brett.Bild().size(), Geraetegroesse(b.brett, groesse));
    }

    // Tiles on a block of cells at fractional pixel sizes, then restored:
    // not a sliver of any tile may remain, and restoring one cell must not
    // touch its neighbours.
    void WiederherstellenEntferntJedeSpur_data()
    {
        QTest::addColumn<Spielstaerke>("stufe");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("beginner, 19.47 x 20.8 px") << Anfaenger << QSize(467, 333);
        QTest::newRow("intermediate, 15.3 x 15.2 px") << Fortgeschrittener << QSize(613, 457);
        QTest::newRow("expert, 14.27 x 14 px") << Profi << QSize(1000, 700);
    }

    void WiederherstellenEntferntJedeSpur()
    {
        QFETCH(Spielstaerke, stufe);
        QFETCH(QSize, groesse);
        Brett b(stufe, groesse);
        const QImage hintergrund = b.Hintergrund();
        QCOMPARE(b.brett.Bild(), hintergrund);

        const Zeichenoperation operationen[] = {&Spielfeldansicht::ZeichneKopfBild, &Spielfeldansicht::ZeichneKoerperBild,
                                                &Spielfeldansicht::ZeichneSchwanzBild, &Spielfeldansicht::ZeichneFutterBild,
                                                &Spielfeldansicht::ZeichneHindernisBild};
        for (std::int16_t x = 3; x <= 5; ++x)
            for (std::int16_t y = 3; y <= 5; ++y)
                for (const Zeichenoperation operation : operationen)
                    (b.brett.*operation)(x, y);

        const QImage nachbarVorher = b.Zelle(5, 4);
        b.brett.StelleHintergrundwiederher(4, 4);
        QCOMPARE(b.Zelle(4, 4), hintergrund.copy(b.brett.Zellrechteck(4, 4)));
        QCOMPARE(b.Zelle(5, 4), nachbarVorher);

        for (std::int16_t x = 3; x <= 5; ++x)
            for (std::int16_t y = 3; y <= 5; ++y)
                b.brett.StelleHintergrundwiederher(x, y);
        QCOMPARE(b.brett.Bild(), hintergrund);
    }

    void DurchsichtigePixelZeigenDenHintergrund_data() { KachelSpalte(); }

    void DurchsichtigePixelZeigenDenHintergrund()
    {
        QFETCH(Kachel, kachel);
        Brett b(Anfaenger, QSize(467, 333));
        (b.brett.*Operation(kachel))(6, 2);

        const QRect zelle = b.brett.Zellrechteck(6, 2);
        const QImage bild = b.brett.Kachelbild(kachel, zelle.size());
        QVERIFY(HatDeckendeUndDurchsichtigePixel(bild));
        const QString fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle, {bild});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // At 4K on the beginner level a cell is 160 x 135 device pixels; the
    // tile is drawn at exactly that size and shown as it was drawn.
    void KachelnSindFuerIhreZelleGezeichnet_data() { KachelSpalte(); }

    void KachelnSindFuerIhreZelleGezeichnet()
    {
        QFETCH(Kachel, kachel);
        Brett b(Anfaenger, QSize(1, 1));
        const qreal pixelProPixel = b.brett.devicePixelRatio();
        b.brett.resize(qRound(3840 / pixelProPixel), qRound(2160 / pixelProPixel));
        b.brett.SkaliereSpielfeld();
        (b.brett.*Operation(kachel))(5, 5);

        const QRect zelle = b.brett.Zellrechteck(5, 5);
        QVERIFY2(qAbs(zelle.width() - 160) <= 1 && qAbs(zelle.height() - 135) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(zelle.width()).arg(zelle.height())));
        const QImage bild = b.brett.Kachelbild(kachel, zelle.size());
        QCOMPARE(bild.size(), zelle.size());
        QString fehler = PruefeFeinheit(bild);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle, {bild});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // On cells of less than about 12 pixels the background is dimmed, so the
    // tiles stand out; from 12 pixels on it shows as it is. Restored cells
    // show the board's own background either way.
    void KleineZellenDimmenDenHintergrund_data()
    {
        QTest::addColumn<Spielstaerke>("stufe");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("gedimmt");
        QTest::newRow("expert, 6.9 x 6.9 px") << Profi << QSize(481, 345) << true;
        QTest::newRow("expert, 11.4 x 14 px") << Profi << QSize(800, 700) << true;
        QTest::newRow("expert, 12 x 12 px") << Profi << QSize(840, 600) << false;
        QTest::newRow("beginner, 20 x 21.6 px") << Anfaenger << QSize(481, 345) << false;
    }

    void KleineZellenDimmenDenHintergrund()
    {
        QFETCH(Spielstaerke, stufe);
        QFETCH(QSize, groesse);
        QFETCH(bool, gedimmt);
        Brett b(stufe, groesse);
        const QImage hell = b.Hintergrund();
        const QImage bild = b.brett.Bild();
        QCOMPARE(bild.size(), hell.size());
        double summeBild = 0;
        double summeHell = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                summeBild += qGray(bild.pixel(x, y));
                summeHell += qGray(hell.pixel(x, y));
            }
        }
        const double anteil = summeBild / summeHell;
        if (gedimmt)
            QVERIFY2(anteil > 0.45 && anteil < 0.65, qPrintable(QString::number(anteil)));
        else
            QCOMPARE(bild, hell);

        // A tile drawn and taken away leaves the board as it was.
        b.brett.ZeichneKopfBild(3, 3);
        QVERIFY(b.brett.Bild() != bild);
        b.brett.StelleHintergrundwiederher(3, 3);
        QCOMPARE(b.brett.Bild(), bild);
    }

    // Without its background pictures the board is the window's colour, and
    // the tiles lie on it as ever.
    void OhneHintergrundbilderDieFensterfarbe()
    {
        QTemporaryDir leer;
        QVERIFY(leer.isValid());
        Brett b(Anfaenger, QSize(467, 333), leer.path());
        QVERIFY(b.brett.FeldBereit());
        QImage fensterfarbe(b.brett.Bild().size(), QImage::Format_RGB32);
        fensterfarbe.fill(b.brett.palette().color(QPalette::Window));
        QCOMPARE(b.brett.Bild(), fensterfarbe);

        b.brett.ZeichneFutterBild(3, 3);
        const QRect zelle = b.brett.Zellrechteck(3, 3);
        const QString fehler = PruefeSchichten(b.brett.Bild(), fensterfarbe, zelle,
                                               {b.brett.Kachelbild(Kachel::Futter, zelle.size())});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // The full redraw puts head and tail over whatever their cells hold.
    void KopfUndSchwanzLiegenObenauf_data()
    {
        QTest::addColumn<std::int16_t>("zellcode");
        QTest::addColumn<Kachel>("unten");
        QTest::addColumn<Kachel>("oben");
        QTest::newRow("head over food scattered onto it") << std::int16_t{Futter} << Kachel::Futter << Kachel::Kopf;
        QTest::newRow("head that hit an obstacle") << std::int16_t{Hindernis} << Kachel::Hindernis << Kachel::Kopf;
        QTest::newRow("head that bit the body") << std::int16_t{Oben} << Kachel::Koerper << Kachel::Kopf;
        QTest::newRow("tail over its body cell") << std::int16_t{Rechts} << Kachel::Koerper << Kachel::Schwanz;
    }

    void KopfUndSchwanzLiegenObenauf()
    {
        QFETCH(std::int16_t, zellcode);
        QFETCH(Kachel, unten);
        QFETCH(Kachel, oben);
        Brett b(Anfaenger, QSize(467, 333));
        b.zustand.Spielfeld(7, 5) = zellcode;
        if (oben == Kachel::Kopf) {
            b.zustand.KopfX = 7;
            b.zustand.KopfY = 5;
        } else {
            b.zustand.SchwanzX = 7;
            b.zustand.SchwanzY = 5;
        }
        b.brett.SpielFeldRefresh();

        const QRect zelle = b.brett.Zellrechteck(7, 5);
        const QString fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle,
                                               {b.brett.Kachelbild(unten, zelle.size()),
                                                b.brett.Kachelbild(oben, zelle.size())});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // A head that left the board lies outside the visited cells, the spare
    // column and row included.
    void KeinKopfNachSpielendeAusserhalb_data()
    {
        QTest::addColumn<QPoint>("kopf");
        QTest::newRow("left") << QPoint(-1, 3);
        QTest::newRow("right, spare column") << QPoint(24, 3);
        QTest::newRow("top") << QPoint(3, -1);
        QTest::newRow("bottom, spare row") << QPoint(3, 16);
    }

    void KeinKopfNachSpielendeAusserhalb()
    {
        QFETCH(QPoint, kopf);
        Brett b(Anfaenger, QSize(467, 333));
        b.zustand.KopfX = static_cast<std::int16_t>(kopf.x());
        b.zustand.KopfY = static_cast<std::int16_t>(kopf.y());
        b.zustand.SchwanzX = 0;
        b.zustand.SchwanzY = 0;
        b.zustand.Spielfeld(0, 0) = Rechts;
        b.brett.SpielFeldRefresh();
        b.brett.StelleHintergrundwiederher(0, 0);
        QCOMPARE(b.brett.Bild(), b.Hintergrund());
    }

    void MinimiertZeichnenNurFutterUndHindernisse_data()
    {
        QTest::addColumn<Zeichenoperation>("operation");
        QTest::addColumn<bool>("zeichnet");
        QTest::newRow("restore") << Zeichenoperation{&Spielfeldansicht::StelleHintergrundwiederher} << false;
        QTest::newRow("head") << Zeichenoperation{&Spielfeldansicht::ZeichneKopfBild} << false;
        QTest::newRow("body") << Zeichenoperation{&Spielfeldansicht::ZeichneKoerperBild} << false;
        QTest::newRow("tail") << Zeichenoperation{&Spielfeldansicht::ZeichneSchwanzBild} << false;
        QTest::newRow("food") << Zeichenoperation{&Spielfeldansicht::ZeichneFutterBild} << true;
        QTest::newRow("obstacle") << Zeichenoperation{&Spielfeldansicht::ZeichneHindernisBild} << true;
    }

    void MinimiertZeichnenNurFutterUndHindernisse()
    {
        QFETCH(Zeichenoperation, operation);
        QFETCH(bool, zeichnet);
        Brett b(Anfaenger, QSize(467, 333));
        // A cell with a tile on it shows whether a restore happened, an empty
        // one whether a tile was drawn.
        if (operation == Zeichenoperation{&Spielfeldansicht::StelleHintergrundwiederher})
            b.brett.ZeichneKopfBild(4, 4);
        const QImage vorher = b.brett.Bild();

        b.brett.setWindowState(Qt::WindowMinimized);
        (b.brett.*operation)(4, 4);
        QCOMPARE(b.brett.Bild() != vorher, zeichnet);
    }

    void WiederhergestelltZeichnetNeu()
    {
        Brett b(Anfaenger, QSize(467, 333));
        b.brett.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.brett));
        b.brett.setWindowState(Qt::WindowMinimized);
        b.zustand.Spielfeld(4, 4) = Futter;
        b.brett.setWindowState(Qt::WindowNoState);

        const QRect zelle = b.brett.Zellrechteck(4, 4);
        const QString fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle,
                                               {b.brett.Kachelbild(Kachel::Futter, zelle.size())});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // A long drag of the window frame passes through hundreds of cell sizes:
    // the tiles drawn for a size the board has left are let go, and drawn
    // anew should it come back, while those of the size it keeps are kept.
    void KachelnVerlassenerGroessenWerdenFreigegeben()
    {
        Brett b(Anfaenger, QSize(467, 333));
        const QSize zelle = b.brett.Zellrechteck(4, 4).size();
        const qint64 gezeichnet = b.brett.Kachelbild(Kachel::Kopf, zelle).cacheKey();
        b.brett.SkaliereSpielfeld();
        QCOMPARE(b.brett.Kachelbild(Kachel::Kopf, zelle).cacheKey(), gezeichnet);

        b.brett.resize(QSize(701, 500));
        b.brett.SkaliereSpielfeld();
        QVERIFY(b.brett.Zellrechteck(4, 4).size() != zelle);
        b.brett.resize(QSize(467, 333));
        b.brett.SkaliereSpielfeld();
        QVERIFY(b.brett.Kachelbild(Kachel::Kopf, zelle).cacheKey() != gezeichnet);
    }

    // Shrinking until a cell would be under 8 twips keeps the drawing as it
    // was; the other length has already been taken from the new size.
    void ZuKleineZellenBehaltenDieAlteZeichnung_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("zellBreite");
        QTest::addColumn<int>("zellHoehe");
        QTest::newRow("too narrow") << QSize(11, 333) << 8 << 312;   // 6.9 twips wide
        QTest::newRow("too low") << QSize(467, 7) << 292 << 8;      // 6.6 twips high
    }

    void ZuKleineZellenBehaltenDieAlteZeichnung()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, zellBreite);
        QFETCH(int, zellHoehe);
        Brett b(Anfaenger, QSize(467, 333));
        b.brett.ZeichneFutterBild(2, 2);
        const QImage vorher = b.brett.Bild();

        b.brett.resize(groesse);
        b.brett.SkaliereSpielfeld();
        QCOMPARE(b.brett.ZellBreite(), zellBreite);
        QCOMPARE(b.brett.ZellHoehe(), zellHoehe);
        QVERIFY(b.brett.FeldBereit());
        QCOMPARE(b.brett.Bild(), vorher);
    }

    // A client area 3000 px wide puts the last column at 43125 twips, beyond
    // what a 16-bit position holds.
    void RiesigesBrettZeichnetDieLetzteSpalteAnIhrenPlatz()
    {
        Brett b(Anfaenger, QSize(3000, 300));
        QCOMPARE(b.brett.ZellBreite(), 1875);
        QCOMPARE(b.brett.ZellHoehe(), 281);
        b.zustand.Spielfeld(23, 15) = Hindernis;
        b.brett.SpielFeldRefresh();
        b.brett.ZeichneFutterBild(23, 0);

        // Column 23 spans 43125 to 45000 twips, row 0 up to 281 and row 15
        // from 4215 to 4496: at 96 dpi the pixels 2875 to 2999 across.
        const auto px = [&](int twips) { return Geraetepixel(b.brett, twips); };
        const QRect oben(QPoint(px(43125), px(0)), QPoint(px(45000) - 1, px(281) - 1));
        const QRect unten(QPoint(px(43125), px(4215)), QPoint(px(45000) - 1, px(4496) - 1));
        QCOMPARE(b.brett.Zellrechteck(23, 0), oben);
        QCOMPARE(b.brett.Zellrechteck(23, 15), unten);
        for (const auto& [zelle, kachel] : {std::pair{oben, Kachel::Futter}, std::pair{unten, Kachel::Hindernis}}) {
            const QString fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle,
                                                   {b.brett.Kachelbild(kachel, zelle.size())});
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
    }

    // An empty client area, whether zero-sized or minimized before it was
    // ever shown, draws nothing and fails nowhere; once the window has a size
    // the board appears.
    void LeererClientbereichZeichnetNichts_data()
    {
        QTest::addColumn<bool>("minimiert");
        QTest::newRow("0 x 0") << false;
        QTest::newRow("minimized before the first show") << true;
    }

    void LeererClientbereichZeichnetNichts()
    {
        QFETCH(bool, minimiert);
        Spielzustand zustand = LeeresBrett(Anfaenger);
        Spielfeldansicht brett(zustand, InOrdner(QStringLiteral(WUXO_APP_DIR)));
        if (minimiert) {
            brett.setWindowState(Qt::WindowMinimized);
            brett.show();
        } else {
            brett.resize(0, 0);
        }
        brett.SkaliereSpielfeld();
        brett.ZeichneHintergrund();
        brett.SpielFeldRefresh();
        for (Zeichenoperation operation :
             {&Spielfeldansicht::StelleHintergrundwiederher, &Spielfeldansicht::ZeichneKopfBild, &Spielfeldansicht::ZeichneKoerperBild,
              &Spielfeldansicht::ZeichneSchwanzBild, &Spielfeldansicht::ZeichneFutterBild, &Spielfeldansicht::ZeichneHindernisBild})
            (brett.*operation)(0, 0);
        QVERIFY(!brett.FeldBereit());
        QVERIFY(brett.Bild().isNull());

        brett.setWindowState(Qt::WindowNoState);
        brett.resize(467, 333);
        brett.SkaliereSpielfeld();
        QVERIFY(brett.FeldBereit());
        QCOMPARE(brett.Bild().size(), Geraetegroesse(brett, QSize(467, 333)));
    }

    // Our own drawing reaches the screen without a full redraw; a repaint the
    // system asks for redraws from the game state, so a head that ended the
    // game on an obstacle appears over it.
    void FreilegenZeichnetAusDemSpielzustand()
    {
        Brett b(Anfaenger, QSize(467, 333));
        b.brett.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.brett));
        QCoreApplication::processEvents();

        b.zustand.Spielfeld(8, 8) = Hindernis;
        b.brett.ZeichneHindernisBild(8, 8);
        b.zustand.KopfX = 8;
        b.zustand.KopfY = 8;
        QCoreApplication::processEvents();
        const QRect zelle = b.brett.Zellrechteck(8, 8);
        const QImage hindernis = b.brett.Kachelbild(Kachel::Hindernis, zelle.size());
        const QImage kopf = b.brett.Kachelbild(Kachel::Kopf, zelle.size());
        QString fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle, {hindernis});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

        b.brett.repaint();
        fehler = PruefeSchichten(b.brett.Bild(), b.Hintergrund(), zelle, {hindernis, kopf});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
};

QTEST_MAIN(TestSpielfeldansicht)
#include "test_spielfeldansicht.moc"
