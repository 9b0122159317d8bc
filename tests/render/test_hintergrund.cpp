// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Hintergrund.h"
#include "tests/Bildabstand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace wuxo;

namespace {

const QString Bilderordner = QStringLiteral(WUXO_APP_DIR);

Hintergrund::Fundort InOrdner(const QString& ordner)
{
    return [ordner](const QString& datei) { return ordner + u'/' + datei; };
}

// The mean difference of neighbouring pixels, over all channels: a picture
// enlarged from fewer pixels changes only gradually from one to the next.
double Schaerfe(const QImage& bild)
{
    double summe = 0;
    for (int y = 0; y + 1 < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        const auto* darunter = reinterpret_cast<const QRgb*>(bild.constScanLine(y + 1));
        for (int x = 0; x + 1 < bild.width(); ++x) {
            for (const QRgb nachbar : {zeile[x + 1], darunter[x]}) {
                summe += qAbs(qRed(zeile[x]) - qRed(nachbar)) + qAbs(qGreen(zeile[x]) - qGreen(nachbar))
                    + qAbs(qBlue(zeile[x]) - qBlue(nachbar));
            }
        }
    }
    return summe / (double(bild.width() - 1) * (bild.height() - 1));
}

// The one 640 x 480 picture stretched, as the board used to show it.
QImage KleinGestreckt(QSize groesse)
{
    return QImage(Bilderordner + QStringLiteral("/HINTERGRUND-640x480.BMP"))
        .convertToFormat(QImage::Format_RGB32)
        .scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

enum class Schaden { KeineBilder, GrossesKeinBild, GrossesVerschwunden, GrossesEineRoehre };

} // namespace

Q_DECLARE_METATYPE(Schaden)

class TestHintergrund : public QObject {
    Q_OBJECT

private slots:
    // Stretched from the small picture, a 4K background is smeared over six
    // pixels at a time; from a picture painted for the size it is as sharp
    // as at the window's first size.
    void IstSoScharfWieDerBildschirm_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<double>("mindestens");
        QTest::newRow("full HD") << QSize(1920, 1080) << 1.8;
        QTest::newRow("4K") << QSize(3840, 2160) << 3.0;
    }

    void IstSoScharfWieDerBildschirm()
    {
        QFETCH(QSize, groesse);
        QFETCH(double, mindestens);
        const QImage bild = Hintergrund(InOrdner(Bilderordner)).Gestreckt(groesse);
        QCOMPARE(bild.size(), groesse);
        const double verhaeltnis = Schaerfe(bild) / Schaerfe(KleinGestreckt(groesse));
        QVERIFY2(verhaeltnis >= mindestens, qPrintable(QStringLiteral("%1 times as sharp").arg(verhaeltnis)));
    }

    // Beyond the largest picture the background is enlarged part by part,
    // where the board draws: every part, wherever it starts, must hold the
    // pixels of the whole enlargement, or parts drawn at different times
    // show seams.
    void VergroesserungStueckweiseWieAmStueck_data()
    {
        QTest::addColumn<QSize>("ganz");
        QTest::addColumn<QRect>("teil");
        QTest::newRow("a band of rows") << QSize(4801, 2701) << QRect(0, 1000, 4801, 32);
        QTest::newRow("a cell far right and down") << QSize(4801, 2701) << QRect(4700, 2650, 101, 51);
        QTest::newRow("a cell at odd places") << QSize(5760, 3240) << QRect(2877, 1333, 83, 66);
        QTest::newRow("one pixel") << QSize(5760, 3240) << QRect(1234, 2345, 1, 1);
        QTest::newRow("wider than the largest, not higher") << QSize(6000, 1000) << QRect(3001, 17, 640, 480);
    }

    void VergroesserungStueckweiseWieAmStueck()
    {
        QFETCH(QSize, ganz);
        QFETCH(QRect, teil);
        Hintergrund hintergrund(InOrdner(Bilderordner));
        QVERIFY(hintergrund.Vergroessert(ganz));
        // The whole enlargement up to the part's far corner: made from the
        // picture's corner, as a full redraw makes it.
        const QRect bisZumTeil(QPoint(0, 0), teil.bottomRight());
        const QImage amStueck = hintergrund.Vergroesserung(ganz, bisZumTeil);
        QCOMPARE(amStueck.size(), bisZumTeil.size());
        QCOMPARE(hintergrund.Vergroesserung(ganz, teil), amStueck.copy(teil));
    }

    // The kept pieces are the enlargement's own pixels, cut at its far
    // edges, and stay right when the size they were made for changes.
    void StueckeSindTeileDerVergroesserung()
    {
        Hintergrund hintergrund(InOrdner(Bilderordner));
        for (const QSize ganz : {QSize(4801, 2701), QSize(5760, 3240), QSize(4801, 2701)}) {
            QVERIFY(hintergrund.Vergroessert(ganz));
            const QRect letzte(ganz.width() - 50, ganz.height() - 40, 80, 80);
            for (const QRect stueck : {QRect(0, 0, 83, 66), QRect(2877, 1333, 83, 66), letzte, QRect(2877, 1333, 83, 66),
                                       QRect(2877, 1333, 84, 65)}) {
                const QImage* gemacht = hintergrund.VergroessertesStueck(ganz, stueck);
                QVERIFY(gemacht);
                QCOMPARE(*gemacht, hintergrund.Vergroesserung(ganz, stueck.intersected(QRect(QPoint(), ganz))));
            }
        }
    }

    // Enlarged, the largest picture is as sharp as Qt's own smooth
    // stretching makes it: no picture for a much larger window smeared.
    void VergroesserungSoScharfWieGestreckt()
    {
        // Twice the largest picture; Qt stretches only the piece shown.
        const QSize ganz(7680, 4320);
        Hintergrund hintergrund(InOrdner(Bilderordner));
        const QImage vergroessert = hintergrund.Vergroesserung(ganz, QRect(2000, 1000, 800, 500));
        const QImage gestreckt = QImage(Bilderordner + QStringLiteral("/HINTERGRUND-3840x2160.BMP"))
                                     .convertToFormat(QImage::Format_RGB32)
                                     .copy(1000, 500, 400, 250)
                                     .scaled(800, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double verhaeltnis = Schaerfe(vergroessert) / Schaerfe(gestreckt);
        QVERIFY2(verhaeltnis > 0.9 && verhaeltnis < 1.1, qPrintable(QStringLiteral("%1 times as sharp").arg(verhaeltnis)));
    }

    // A picture that cannot be read is passed over for the next; without any
    // the board shows its window colour.
    void UeberstehtFehlendeUndKaputteBilder_data()
    {
        QTest::addColumn<Schaden>("schaden");
        QTest::newRow("no pictures at all") << Schaden::KeineBilder;
        QTest::newRow("the large one is no picture") << Schaden::GrossesKeinBild;
        QTest::newRow("the large one vanished after the folder was read") << Schaden::GrossesVerschwunden;
        // Nobody writes to it: opened as a file, it would never answer.
        QTest::newRow("the large one is a pipe") << Schaden::GrossesEineRoehre;
    }

    void UeberstehtFehlendeUndKaputteBilder()
    {
        QFETCH(Schaden, schaden);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const auto kopiere = [&](const char* name) {
            return QFile::copy(Bilderordner + u'/' + QLatin1String(name), ordner.filePath(QLatin1String(name)));
        };
        const QString gross = ordner.filePath(QStringLiteral("HINTERGRUND-3840x2160.BMP"));
        if (schaden != Schaden::KeineBilder)
            QVERIFY(kopiere("HINTERGRUND-640x480.BMP"));
        if (schaden == Schaden::GrossesKeinBild) {
            QFile datei(gross);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("BM kein Bild");
        }
        if (schaden == Schaden::GrossesVerschwunden)
            QVERIFY(kopiere("HINTERGRUND-3840x2160.BMP"));
        if (schaden == Schaden::GrossesEineRoehre)
            QCOMPARE(::mkfifo(QFile::encodeName(gross).constData(), 0600), 0);

        Hintergrund hintergrund(InOrdner(ordner.path()));
        if (schaden == Schaden::GrossesVerschwunden)
            QVERIFY(QFile::remove(gross));
        const QSize groesse(3840, 2160);
        const QImage bild = hintergrund.Gestreckt(groesse);
        if (schaden == Schaden::KeineBilder) {
            QVERIFY(bild.isNull());
            return;
        }
        QTemporaryDir nurKlein;
        QVERIFY(nurKlein.isValid());
        QVERIFY(QFile::copy(Bilderordner + QStringLiteral("/HINTERGRUND-640x480.BMP"),
                            nurKlein.filePath(QStringLiteral("HINTERGRUND-640x480.BMP"))));
        QCOMPARE(bild, Hintergrund(InOrdner(nurKlein.path())).Gestreckt(groesse));
    }

    // Stretched from the picture chosen for the size, the background shows
    // what averaging all the picture's pixels under each of its own shows,
    // up to its very edges: no pixel shifted, none blended with a colour
    // from beyond the picture.
    void GestrecktWieGemittelt_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("bild");
        QTest::newRow("a first window on full HD") << QSize(907, 680) << QStringLiteral("1280x720");
        QTest::newRow("just larger than a picture") << QSize(641, 481) << QStringLiteral("1280x720");
        QTest::newRow("a picture's own size") << QSize(1280, 720) << QStringLiteral("1280x720");
        QTest::newRow("shrunk by a third") << QSize(1281, 721) << QStringLiteral("1920x1080");
        QTest::newRow("4K, a little narrower") << QSize(3000, 2000) << QStringLiteral("3840x2160");
        QTest::newRow("flat, shrunk to a third in height") << QSize(1300, 330) << QStringLiteral("1920x1080");
    }

    void GestrecktWieGemittelt()
    {
        QFETCH(QSize, groesse);
        QFETCH(QString, bild);
        const QImage gestreckt = Hintergrund(InOrdner(Bilderordner)).Gestreckt(groesse);
        QCOMPARE(gestreckt.size(), groesse);
        const QImage gemittelt = QImage(Bilderordner + QStringLiteral("/HINTERGRUND-%1.BMP").arg(bild))
                                     .convertToFormat(QImage::Format_RGB32)
                                     .scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Less than a step in 255 on average: a picture shifted by a pixel,
        // drawn a little too large or without blending differs by more.
        QVERIFY2(MittlererAbstand(gestreckt, gemittelt) < 1,
                 qPrintable(QString::number(MittlererAbstand(gestreckt, gemittelt))));
        const QRect rand[] = {{0, 0, groesse.width(), 1},
                              {0, groesse.height() - 1, groesse.width(), 1},
                              {0, 0, 1, groesse.height()},
                              {groesse.width() - 1, 0, 1, groesse.height()}};
        for (const QRect& kante : rand) {
            const double abstand = MittlererAbstand(gestreckt.copy(kante), gemittelt.copy(kante));
            QVERIFY2(abstand < 1, qPrintable(QStringLiteral("edge %1,%2: %3").arg(kante.x()).arg(kante.y()).arg(abstand)));
        }
    }
};

QTEST_GUILESS_MAIN(TestHintergrund)
#include "test_hintergrund.moc"
