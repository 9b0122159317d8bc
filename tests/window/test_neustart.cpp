// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform with one full-HD screen: where
// a second copy opens.
#include "window/Hauptfenster.h"
#include "window/Fensterlage.h"
#include "tests/highscore/Speicherhilfen.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wuxo;

namespace {

const QPoint ErsterPlatz(945 / 15, 1140 / 15);

} // namespace

class TestNeustart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> einstellungen;
    std::unique_ptr<QTemporaryDir> laufzeit;

    static std::unique_ptr<Hauptfenster> Starte()
    {
        auto fenster = std::make_unique<Hauptfenster>([] {});
        fenster->show();
        if (!QTest::qWaitForWindowExposed(fenster.get()))
            qWarning("das Hauptfenster erscheint nicht");
        return fenster;
    }

    // As the player ends a run: closing the window.
    static void Beende(std::unique_ptr<Hauptfenster>& fenster)
    {
        fenster->close();
        fenster.reset();
    }

private slots:
    // The copies' numbers of each test apart from every other test's and
    // every other program's.
    void init()
    {
        einstellungen = speicher::EigenerOrdner();
        laufzeit = std::make_unique<QTemporaryDir>();
        QVERIFY(einstellungen->isValid() && laufzeit->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path()));
    }

    // Each further copy opens a step aside of the one before, and a number
    // that comes free is taken again: the copies never drift further aside
    // than there are copies running.
    void kopienStehenNebeneinander()
    {
        const QPoint schritt(30, 30);
        auto erste = Starte();
        auto zweite = Starte();
        auto dritte = Starte();
        QCOMPARE(erste->frameGeometry().topLeft(), ErsterPlatz);
        QCOMPARE(zweite->frameGeometry().topLeft(), ErsterPlatz + schritt);
        QCOMPARE(dritte->frameGeometry().topLeft(), ErsterPlatz + 2 * schritt);
        Beende(zweite);
        auto vierte = Starte();
        QCOMPARE(vierte->frameGeometry().topLeft(), ErsterPlatz + schritt);
    }

    // A copy may run for days: its number is taken over only once its
    // process is gone, never for its age.
    void langeLaufendeKopieBehaeltIhreNummer()
    {
        auto erste = Starte();
        QFile sperre(laufzeit->filePath(QStringLiteral("wuxo-0.lock")));
        QVERIFY(sperre.open(QIODevice::ReadWrite));
        QVERIFY(sperre.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        sperre.close();
        const auto zweite = Starte();
        QCOMPARE(zweite->frameGeometry().topLeft(), ErsterPlatz + QPoint(30, 30));
    }

    void rueckeZurSeite_data()
    {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("erste Kopie") << QRect(700, 300, 640, 480) << 0 << QPoint(700, 300);
        QTest::newRow("zweite Kopie") << QRect(700, 300, 640, 480) << 1 << QPoint(730, 330);
        QTest::newRow("vierte Kopie") << QRect(700, 300, 640, 480) << 3 << QPoint(790, 390);
        QTest::newRow("rechts unten in der Ecke") << QRect(1280, 600, 640, 480) << 1 << QPoint(1250, 570);
        QTest::newRow("unten am Rand") << QRect(100, 590, 640, 480) << 1 << QPoint(130, 560);
        QTest::newRow("so groß wie der Bildschirm") << QRect(0, 0, 1920, 1080) << 1 << QPoint(0, 0);
    }

    // A step down and to the right for each copy before, backwards where the
    // screen ends, and never off its top or left edge.
    void rueckeZurSeite()
    {
        QFETCH(QRect, rahmen);
        QFETCH(int, nummer);
        QFETCH(QPoint, ort);
        QWidget fenster;
        fenster.setGeometry(rahmen);
        RueckeZurSeite(fenster, nummer);
        QCOMPARE(fenster.frameGeometry().topLeft(), ort);
        QCOMPARE(fenster.size(), rahmen.size());
    }
};

int main(int argc, char* argv[])
{
    // One screen of 1920 × 1080 at (0, 0); a place beyond it is on no screen.
    QTemporaryDir ordner;
    const QString bildschirme = ordner.filePath(QStringLiteral("bildschirme.json"));
    QFile datei(bildschirme);
    if (!datei.open(QIODevice::WriteOnly)
        || datei.write(R"({"screens": [{"name": "voll-hd", "x": 0, "y": 0, "width": 1920, "height": 1080}]})") < 0)
        return 2;
    datei.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(bildschirme));
    QApplication anwendung(argc, argv);
    TestNeustart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_neustart.moc"
