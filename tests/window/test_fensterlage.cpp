// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A remembered window comes back only as far as it fits the screen it lands
// on, whatever the record says: on the offscreen platform with a full-HD
// screen and a smaller one to its right.
#include "window/Fensterlage.h"
#include "tests/window/Testbildschirme.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <climits>

using namespace wuxo;

namespace {

// Links and Rechts must match the two screens that main() sets up. The second starts at x 1920,
// where the first ends, and is 56 pixels less high.
const QRect Links(0, 0, 1920, 1080);
const QRect Rechts(1920, 0, 1280, 1024);
// Where the window stands before anything is restored.
const QRect Vorgabe(63, 76, 481, 366);

// A record in the layout of QWidget::saveGeometry, version 3, with any edges
// a damaged or hostile settings file may hold.
QByteArray Aufzeichnung(const QRect& rahmen, const QRect& normal, const QRect& innen, bool maximiert = false,
                        bool vollbild = false)
{
    // The stream writes each value in the width of its type, so the casts and their order are the
    // layout. A QRect goes out as four 32-bit edges, which lets a record hold rectangles whose
    // width does not fit an int.
    QByteArray aufzeichnung;
    QDataStream daten(&aufzeichnung, QIODevice::WriteOnly);
    daten.setVersion(QDataStream::Qt_4_0);
    daten << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rahmen << normal << qint32(0) << quint8(maximiert)
          << quint8(vollbild) << qint32(1920) << innen;
    return aufzeichnung;
}

// A window that was neither maximized nor full screen.
QByteArray Normal(const QRect& innen, const QMargins& rand = {})
{
    // Adding margins grows the rectangle outwards: (704, 330) 640 x 480 with the margins 4, 30, 4,
    // 4 gives a frame at (700, 300) of 648 x 514.
    return Aufzeichnung(innen + rand, innen, innen);
}

// Takes inclusive edges instead of a size: INT_MAX - 639 to INT_MAX is 640 wide, and 700 to 600
// gives a width of -99.
QRect Kanten(qint64 links, qint64 oben, qint64 rechts, qint64 unten)
{
    return QRect(QPoint(int(links), int(oben)), QPoint(int(rechts), int(unten)));
}

} // namespace

class TestFensterlage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first, then the test of the same name once for each row. The values of a
    // row must follow the columns in order and type.
    void passtAufDenBildschirm_data()
    {
        QTest::addColumn<QByteArray>("aufzeichnung");
        QTest::addColumn<bool>("wiederhergestellt");
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<Qt::WindowStates>("zustand");
        const Qt::WindowStates normal = Qt::WindowNoState;
        const QMargins rand(4, 30, 4, 4);

        QTest::newRow("as it was left") << Normal({700, 300, 640, 480}) << true << QRect(700, 300, 640, 480) << normal;
        QTest::newRow("with a frame") << Normal({704, 330, 640, 480}, rand) << true << QRect(704, 330, 640, 480)
                                      << normal;
        QTest::newRow("as big as the screen") << Normal(Links) << true << Links << normal;
        // -49040 + 50000 = 960 and -49460 + 50000 = 540, the middle of the left screen.
        QTest::newRow("100000 x 100000 around the middle")
            << Normal({-49040, -49460, 100000, 100000}) << true << Links << normal;
        // The frame has to fit too: 1920 - 4 - 4 = 1912 and 1080 - 30 - 4 = 1046 remain for the
        // inside.
        QTest::newRow("100000 x 100000 with a frame")
            << Normal({-49036, -49430, 100000, 100000}, rand) << true << QRect(4, 30, 1912, 1046) << normal;
        QTest::newRow("5000 x 5000") << Normal({-1000, -2000, 5000, 5000}) << true << Links << normal;
        QTest::newRow("over the top left edge") << Normal({-300, -200, 800, 600}) << true << QRect(0, 0, 800, 600)
                                                << normal;
        // Moved, not shrunk: 1920 - 640 = 1280 and 1080 - 480 = 600.
        QTest::newRow("over the bottom right edge")
            << Normal({1500, 700, 640, 480}) << true << QRect(1280, 600, 640, 480) << normal;
        QTest::newRow("a frame thicker than a frame")
            << Aufzeichnung(Links, Links, {1000, 500, 10, 10}) << true << QRect(1000, 500, 10, 10) << normal;
        QTest::newRow("from INT_MIN to INT_MAX")
            << Normal(Kanten(INT_MIN, INT_MIN, INT_MAX, INT_MAX)) << true << Links << normal;
        // The expected inside leaves an eighth of the screen on each side: 240 of 1920 and 135 of
        // 1080.
        QTest::newRow("the frame from INT_MIN to INT_MAX")
            << Aufzeichnung(Kanten(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Links, Links) << true
            << QRect(240, 135, 1440, 810) << normal;
        // The middle, near x 2600, lies on the right screen, so the width is cut to 1280 while the
        // height of 1000 still fits at y 10.
        QTest::newRow("a smaller screen than before")
            << Normal({1700, 10, 1800, 1000}) << true << QRect(1920, 10, 1280, 1000) << normal;
        QTest::newRow("maximized, 100000 x 100000 before")
            << Aufzeichnung(Links, {-49040, -49460, 100000, 100000}, Links, true) << true << Links
            << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("full screen on the right one")
            << Aufzeichnung(Rechts, {2000, 100, 640, 480}, Rechts, false, true) << true << QRect(2000, 100, 640, 480)
            << Qt::WindowStates(Qt::WindowFullScreen);
        // The frame lies on the right screen, so the record counts, and the normal rectangle is
        // pulled into that screen's corner: 3200 - 640 = 2560, 1024 - 480 = 544.
        QTest::newRow("maximized, the window before off every screen")
            << Aufzeichnung(Rechts, {9000, 9000, 640, 480}, Rechts, true) << true << QRect(2560, 544, 640, 480)
            << Qt::WindowStates(Qt::WindowMaximized);

        // From here on the record is refused, and the window must stay at Vorgabe.
        QTest::newRow("off every screen") << Normal({4000, 300, 640, 480}) << false << Vorgabe << normal;
        QTest::newRow("on a screen that is gone") << Normal({3400, 1100, 640, 480}) << false << Vorgabe << normal;
        QTest::newRow("at INT_MAX") << Normal(Kanten(INT_MAX - 639, INT_MAX - 479, INT_MAX, INT_MAX)) << false
                                    << Vorgabe << normal;
        QTest::newRow("at INT_MIN") << Normal(Kanten(INT_MIN, INT_MIN, INT_MIN + 639, INT_MIN + 479)) << false
                                    << Vorgabe << normal;
        QTest::newRow("a negative size") << Normal(Kanten(700, 300, 600, 200)) << false << Vorgabe << normal;
        // 40 bytes end right after the second rectangle: 4 + 2 + 2 + 16 + 16.
        QTest::newRow("cut off") << Normal({700, 300, 640, 480}).left(40) << false << Vorgabe << normal;
        QTest::newRow("empty") << QByteArray() << false << Vorgabe << normal;
    }

    void passtAufDenBildschirm()
    {
        QFETCH(QByteArray, aufzeichnung);
        QFETCH(bool, wiederhergestellt);
        QFETCH(QRect, normal);
        QFETCH(Qt::WindowStates, zustand);

        QWidget fenster;
        // A known place beforehand shows whether a refused record left the window untouched.
        fenster.setGeometry(Vorgabe);
        QCOMPARE(StelleFensterlageWiederHer(fenster, aufzeichnung), wiederhergestellt);
        QCOMPARE(fenster.normalGeometry(), normal);
        // The mask drops state bits that the rows say nothing about.
        QCOMPARE(fenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), zustand);
    }

    // What the window itself records comes back as it was.
    void eigeneAufzeichnung()
    {
        QWidget fenster;
        fenster.setGeometry(2100, 200, 700, 500);
        // Maximized only after the geometry is set, so that the record holds (2100, 200) 700 x 500
        // as the normal rectangle.
        fenster.setWindowState(Qt::WindowMaximized);
        QWidget wieder;
        QVERIFY(StelleFensterlageWiederHer(wieder, fenster.saveGeometry()));
        QVERIFY(wieder.isMaximized());
        QCOMPARE(wieder.normalGeometry(), QRect(2100, 200, 700, 500));
    }
};

int main(int argc, char* argv[])
{
    // Declared before the application, the folder is removed only after it is gone. The screens
    // have to be arranged before QApplication starts the platform.
    QTemporaryDir ordner;
    if (!NimmTestbildschirme(ordner, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}))
        return 2;
    QApplication anwendung(argc, argv);
    TestFensterlage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fensterlage.moc"
