// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window started again, on the offscreen platform with one full-HD
// screen: what it keeps of the run before, how an entry it cannot use
// leaves it as on the first start, and where a second copy opens.
#include "window/Hauptfenster.h"
#include "window/Fensterlage.h"
#include "highscore/Bestenlistenspeicher.h"
#include "tests/highscore/Speicherhilfen.h"
#include "tests/window/Testbildschirme.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

using namespace wuxo;

namespace {

// The screen of this test, all of it free for windows.
const QRect Bildschirm(0, 0, 1920, 1080);

QAction* Aktion(const Hauptfenster& fenster, const char* name)
{
    return fenster.findChild<QAction*>(name);
}

// What Qt records of a window that stood at `rahmen`: the record a run left
// when the window was there, on a screen that may be gone since.
QByteArray AufgezeichnetBei(const QRect& rahmen)
{
    QWidget fenster;
    fenster.setGeometry(rahmen);
    return fenster.saveGeometry();
}

// The section "Einstellungen" with one entry, in the text Qt's settings
// write for that value.
QByteArray Abschnitt(const QString& schluessel, const QVariant& wert)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Wuxo.conf"));
    QSettings(pfad, QSettings::IniFormat).setValue(QStringLiteral("Einstellungen/") + schluessel, wert);
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// How a run ends.
enum class Ende {
    Geschlossen,  // as the player ends it
    Verlassen,    // as an ending desktop session does: the application told to quit
};

} // namespace

Q_DECLARE_METATYPE(Ende)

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

    static void Beende(std::unique_ptr<Hauptfenster>& fenster, Ende wie = Ende::Geschlossen)
    {
        if (wie == Ende::Geschlossen) {
            fenster->close();
        } else {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
        fenster.reset();
    }

    // The window as on the first start, but for the level.
    static void PruefeErstenStart(const Hauptfenster& fenster)
    {
        QCOMPARE(Aktion(fenster, "mm_Datei_Sound")->isChecked(), Aktion(fenster, "mm_Datei_Sound")->isEnabled());
        QVERIFY(!fenster.isMaximized());
        PruefeErsteLage(fenster.geometry());
    }

    // Two thirds of the screen's height, centred on it: the frame's place is
    // the client area's centred, so the frame's edge may shift it by as much.
    static void PruefeErsteLage(const QRect& lage)
    {
        QVERIFY2(Bildschirm.contains(lage), qPrintable(QStringLiteral("%1, %2 %3 × %4").arg(lage.x())
                                                          .arg(lage.y()).arg(lage.width()).arg(lage.height())));
        QCOMPARE(lage.height(), Bildschirm.height() * 2 / 3);
        QVERIFY2(std::abs(lage.center().x() - Bildschirm.center().x()) <= 3
                     && std::abs(lage.center().y() - Bildschirm.center().y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2 %3 × %4").arg(lage.x()).arg(lage.y()).arg(lage.width())
                                .arg(lage.height())));
    }

private slots:
    // Settings and the copies' numbers of each test apart from every other
    // test's and every other program's.
    void init()
    {
        einstellungen = speicher::EigenerOrdner();
        laufzeit = std::make_unique<QTemporaryDir>();
        QVERIFY(einstellungen->isValid() && laufzeit->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path()));
    }

    void behaeltStufeSoundUndFenster_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<Ende>("ende");
        QTest::newRow("Profi, verschoben und vergrößert")
            << "mm_Datei_Spielstaerke_Profi" << 70 << false << Ende::Geschlossen;
        QTest::newRow("Fortgeschrittener, maximiert")
            << "mm_Datei_Spielstaerke_Fortgeschrittener" << 40 << true << Ende::Geschlossen;
        QTest::newRow("Profi, verschoben, die Sitzung endet")
            << "mm_Datei_Spielstaerke_Profi" << 70 << false << Ende::Verlassen;
    }

    // Level, the sound switch (where there is sound to switch) and the
    // window's place, size and state come back as the player left them.
    void behaeltStufeSoundUndFenster()
    {
        QFETCH(QString, stufe);
        QFETCH(int, spalten);
        QFETCH(bool, maximiert);
        QFETCH(Ende, ende);
        auto fenster = Starte();
        Aktion(*fenster, qPrintable(stufe))->trigger();
        QAction* sound = Aktion(*fenster, "mm_Datei_Sound");
        const bool mitKlang = sound->isEnabled();
        if (mitKlang)
            sound->trigger();
        const QRect lage(700, 300, 640, 480);
        fenster->setGeometry(lage);
        QTRY_COMPARE(fenster->geometry(), lage);
        if (maximiert) {
            fenster->showMaximized();
            QTRY_VERIFY(fenster->isMaximized());
        }
        Beende(fenster, ende);

        fenster = Starte();
        QVERIFY(Aktion(*fenster, qPrintable(stufe))->isChecked());
        QCOMPARE(int(fenster->Zustand().AnzahlSpalten), spalten);
        if (mitKlang)
            QVERIFY(!Aktion(*fenster, "mm_Datei_Sound")->isChecked());
        QCOMPARE(fenster->isMaximized(), maximiert);
        QCOMPARE(maximiert ? fenster->normalGeometry() : fenster->geometry(), lage);
        if (maximiert) {
            fenster->showNormal();
            QTRY_COMPARE(fenster->geometry(), lage);
        }
    }

    void faelltAufDenErstenStartZurueck_data()
    {
        QTest::addColumn<QByteArray>("eintraege");
        QTest::addColumn<QString>("stufe");
        const QString anfaenger = QStringLiteral("mm_Datei_Spielstaerke_Anfaenger");
        QTest::newRow("Datei ohne den Abschnitt") << QByteArray() << anfaenger;
        QTest::newRow("leerer Abschnitt") << QByteArray("[Einstellungen]\n") << anfaenger;
        QTest::newRow("leere Werte") << QByteArray("[Einstellungen]\nSpielstaerke=\nSound=\nFenster=\n")
                                     << anfaenger;
        QTest::newRow("unbekannte Stufe") << QByteArray("[Einstellungen]\nSpielstaerke=Meister\n") << anfaenger;
        QTest::newRow("Sound weder an noch aus") << QByteArray("[Einstellungen]\nSound=vielleicht\n")
                                                 << anfaenger;
        QTest::newRow("Fenster als Text") << Abschnitt("Fenster", "groß") << anfaenger;
        QTest::newRow("Fenster abgeschnitten")
            << Abschnitt("Fenster", AufgezeichnetBei({700, 300, 640, 480}).left(30)) << anfaenger;
        QTest::newRow("Fenster auf einem Bildschirm, den es nicht mehr gibt")
            << Abschnitt("Fenster", AufgezeichnetBei({2600, 300, 640, 480})) << anfaenger;
        QTest::newRow("Fenster über dem oberen Rand")
            << Abschnitt("Fenster", AufgezeichnetBei({700, -900, 640, 480})) << anfaenger;
        QTest::newRow("nur die Stufe lesbar")
            << QByteArray("[Einstellungen]\nSpielstaerke=Profi\nSound=\nFenster=groß\n")
            << "mm_Datei_Spielstaerke_Profi";
    }

    // An entry the program cannot use counts as never made: its part starts
    // as on the first day, and the other entries still count.
    void faelltAufDenErstenStartZurueck()
    {
        QFETCH(QByteArray, eintraege);
        QFETCH(QString, stufe);
        speicher::SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\n" + eintraege);
        const auto fenster = Starte();
        QVERIFY(Aktion(*fenster, qPrintable(stufe))->isChecked());
        PruefeErstenStart(*fenster);
    }

    // Today's files hold the list alone: they start the game as on the first
    // day, starting leaves them as they are, and with the player's settings
    // added they still hold the same list, read as before.
    void dateiMitDerListeAllein()
    {
        speicher::Speichere(speicher::voll);
        QFile datei(Bestenlistenspeicher::Datei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();

        auto fenster = Starte();
        QVERIFY(Aktion(*fenster, "mm_Datei_Spielstaerke_Anfaenger")->isChecked());
        PruefeErstenStart(*fenster);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
        datei.close();

        Aktion(*fenster, "mm_Datei_Spielstaerke_Profi")->trigger();
        Beende(fenster);
        QCOMPARE(speicher::Gespeichert(), speicher::voll);
        const Bestenlistenspeicher::Gelesen liste = Bestenlistenspeicher::Lies();
        QVERIFY(!liste.Fehler);
        QCOMPARE(liste.Liste, speicher::voll);
    }

    void unbrauchbareDatei_data() { speicher::UnbrauchbareSpeicher(); }

    // Whatever stands where the settings belong, the game starts as on the
    // first day, without waiting on it, and leaves it as it was.
    void unbrauchbareDatei()
    {
        QFETCH(speicher::Unbrauchbar, art);
        speicher::LegeAn(art);
        if (QTest::currentTestFailed())
            return;
        const QString vorher = speicher::Art(Bestenlistenspeicher::Datei());
        {
            speicher::OhneRootVorrecht wieEinSpieler;
            auto fenster = Starte();
            QVERIFY(Aktion(*fenster, "mm_Datei_Spielstaerke_Anfaenger")->isChecked());
            PruefeErstenStart(*fenster);
            Aktion(*fenster, "mm_Datei_Spielstaerke_Profi")->trigger();
            Beende(fenster);
        }
        QCOMPARE(speicher::Art(Bestenlistenspeicher::Datei()), vorher);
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
        PruefeErsteLage(erste->geometry());
        const QPoint ErsterPlatz = erste->frameGeometry().topLeft();
        QCOMPARE(zweite->frameGeometry().topLeft(), ErsterPlatz + schritt);
        QCOMPARE(dritte->frameGeometry().topLeft(), ErsterPlatz + 2 * schritt);
        Beende(zweite);
        auto vierte = Starte();
        PruefeErsteLage(vierte->geometry().translated(-schritt));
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
        QCOMPARE(zweite->frameGeometry().topLeft(), erste->frameGeometry().topLeft() + QPoint(30, 30));
    }

    // The copies aside are forgotten: the next start opens where the first
    // copy was, whichever copy the player closed last.
    void nurDieErsteKopieMerktSichIhrFenster()
    {
        auto erste = Starte();
        auto zweite = Starte();
        const QRect lage(500, 200, 600, 400);
        erste->setGeometry(lage);
        QTRY_COMPARE(erste->geometry(), lage);
        Beende(erste);
        zweite->setGeometry(1000, 500, 700, 500);
        Beende(zweite);
        const auto naechste = Starte();
        QCOMPARE(naechste->geometry(), lage);
    }

    void bildschirmgerecht_data()
    {
        QTest::addColumn<QRect>("platz");
        QTest::addColumn<QRect>("lage");
        // The board 7215 × 4800 twips, 40 pixels of menu and status line.
        QTest::newRow("Full HD") << QRect(0, 0, 1920, 1080) << QRect(449, 180, 1022, 720);
        QTest::newRow("4K, Leiste oben") << QRect(0, 32, 3840, 2128) << QRect(884, 387, 2071, 1418);
        QTest::newRow("zweiter Bildschirm") << QRect(1920, 0, 1280, 1024) << QRect(2077, 171, 965, 682);
        QTest::newRow("hochkant, nur neun Zehntel breit") << QRect(0, 0, 1080, 1920) << QRect(54, 616, 972, 687);
        QTest::newRow("kein Platz") << QRect() << QRect();
    }

    // With nothing remembered the board takes two thirds of the screen's
    // height in its first shape, no more than nine tenths of its width, and
    // the window stands in the middle of the screen.
    void bildschirmgerecht()
    {
        QFETCH(QRect, platz);
        QFETCH(QRect, lage);
        QCOMPARE(Bildschirmgerecht(platz, QSize(7215, 4800), 40), lage);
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
    if (!NimmTestbildschirme(ordner, {QRect(0, 0, 1920, 1080)}))
        return 2;
    QApplication anwendung(argc, argv);
    TestNeustart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_neustart.moc"
