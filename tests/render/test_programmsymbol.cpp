// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Kachelsatz.h"

#include <QSet>
#include <QTest>

using namespace wuxo;

class TestProgrammsymbol : public QObject {
    Q_OBJECT

private slots:
    // Title bars, task lists, the About box on a high-density screen: each
    // gets the head drawn at its own size, none a small picture enlarged.
    void KopfInJederGroesse_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<qreal>("pixelProPixel");
        QTest::addColumn<int>("mindestFarben");
        QTest::newRow("title bar") << 16 << 1.0 << 20;
        QTest::newRow("task list") << 48 << 1.0 << 200;
        QTest::newRow("About box") << 64 << 1.0 << 300;
        QTest::newRow("About box at scale 2") << 64 << 2.0 << 1000;
    }

    void KopfInJederGroesse()
    {
        QFETCH(int, groesse);
        QFETCH(qreal, pixelProPixel);
        QFETCH(int, mindestFarben);
        const QIcon symbol = Programmsymbol();
        QVERIFY(!symbol.isNull());
        const QImage bild = symbol.pixmap(QSize(groesse, groesse), pixelProPixel).toImage();
        QCOMPARE(bild.size(), QSize(groesse, groesse) * pixelProPixel);
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        QVERIFY2(farben.size() >= mindestFarben, qPrintable(QStringLiteral("%1 colours").arg(farben.size())));
    }
};

QTEST_MAIN(TestProgrammsymbol)
#include "test_programmsymbol.moc"
