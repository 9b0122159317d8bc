// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Hintergrund.h"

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
    return QImage(Bilderordner + QStringLiteral("/HINTERGRUND-640x480.PNG"))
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
        const QImage gestreckt = QImage(Bilderordner + QStringLiteral("/HINTERGRUND-3840x2160.PNG"))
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
        const QString gross = ordner.filePath(QStringLiteral("HINTERGRUND-3840x2160.PNG"));
        if (schaden != Schaden::KeineBilder)
            QVERIFY(kopiere("HINTERGRUND-640x480.PNG"));
        if (schaden == Schaden::GrossesKeinBild) {
            QFile datei(gross);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("BM kein Bild");
        }
        if (schaden == Schaden::GrossesVerschwunden)
            QVERIFY(kopiere("HINTERGRUND-3840x2160.PNG"));
        if (schaden == Schaden::GrossesEineRoehre)
            QCOMPARE(::mkfifo(QFile::encodeName(gross).constData(), 0600), 0);

        Hintergrund hintergrund(InOrdner(ordner.path()));
        if (schaden == Schaden::GrossesVerschwunden)
            QVERIFY(QFile::remove(gross));
        const QSize groesse(3840, 2160);
        const QImage bild = hintergrund.Gestreckt(groesse);
        if (schaden == Schaden::KeineBilder)
            QVERIFY(bild.isNull());
        else
            QCOMPARE(bild, KleinGestreckt(groesse));
    }
};

QTEST_GUILESS_MAIN(TestHintergrund)
#include "test_hintergrund.moc"
