// The real main window on the offscreen platform: play states, menu, game
// over, modal windows and the steering keys.
#include "window/Hauptfenster.h"
#include "window/Hilfefenster.h"
#include "highscore/Hitliste.h"
#include "window/Infobox.h"
#include "render/Spielbrett.h"
#include "testing/GoldenePartie.h"

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include <functional>
#include <map>
#include <memory>

using namespace wuxo;

namespace {

enum class Zustand { Bereit, Laeuft, Angehalten, Beendet };

} // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT

    QTemporaryDir einstellungen;
    std::unique_ptr<Hauptfenster> fenster;
    int beendet = 0;

    // One timer event, delivered by hand; the real timer is pushed far into
    // the future so that only the test moves the snake.
    void Tick()
    {
        QVERIFY(fenster->Timer1.isActive());
        QTimerEvent ereignis(fenster->Timer1.timerId());
        QCoreApplication::sendEvent(&fenster->Timer1, &ereignis);
    }

    void Starte()
    {
        fenster->mm_Datei_Neues->trigger();
        fenster->Timer1.setInterval(3600 * 1000);
    }

    // Answers the next modal dialog of type D once it has finished showing.
    template <class D>
    void Beantworte(std::function<void(D&)> antwort)
    {
        auto* waechter = new QTimer(this);
        connect(waechter, &QTimer::timeout, this, [waechter, antwort] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->windowTitle().isEmpty())
                return;
            waechter->deleteLater();
            waechter->stop();
            antwort(*dialog);
        });
        waechter->start(10);
    }

    // Plays the golden game that eats the first apple of the first beginner
    // board and leaves it upwards; the high-score dialog is cancelled.
    QString SpieleBisZumEnde()
    {
        const GoldenePartie partie = LiesPartie(WUXO_GOLDENE_PARTIEN, "ErsterApfelObenHinaus");
        const std::map<std::uint16_t, Qt::Key> pfeile{{TastePfeilLinks, Qt::Key_Left},
                                                      {TastePfeilOben, Qt::Key_Up},
                                                      {TastePfeilRechts, Qt::Key_Right},
                                                      {TastePfeilUnten, Qt::Key_Down}};
        QString titel;
        Beantworte<Hitliste>([&titel](Hitliste& dialog) {
            titel = dialog.windowTitle();
            dialog.reject();
        });
        Starte();
        for (int tick = 1; tick <= partie.ticks && fenster->Timer1.isActive(); ++tick) {
            for (const Tastendruck& taste : partie.tasten)
                if (taste.tick == tick)
                    QTest::keyClick(fenster.get(), pfeile.at(taste.code));
            Tick();
        }
        return titel;
    }

    void Bringe(Zustand zustand)
    {
        switch (zustand) {
        case Zustand::Bereit: break;
        case Zustand::Laeuft: Starte(); break;
        case Zustand::Angehalten:
            Starte();
            fenster->mm_Datei_Anhalfen->trigger();
            break;
        case Zustand::Beendet: SpieleBisZumEnde(); break;
        }
    }

    void PruefeMenue(Zustand zustand)
    {
        const bool laeuft = zustand == Zustand::Laeuft;
        QCOMPARE(fenster->Timer1.isActive(), laeuft);
        QCOMPARE(fenster->mm_Datei_Neues->isEnabled(), !laeuft);
        QCOMPARE(fenster->mm_Datei_Anhalfen->isEnabled(), laeuft || zustand == Zustand::Angehalten);
        QCOMPARE(fenster->mm_Datei_Anhalfen->text(),
                 zustand == Zustand::Angehalten ? QString("&Spiel fortsetzen") : QString("&Spiel anhalten"));
        QCOMPARE(fenster->mm_Datei_HitList->isEnabled(), zustand == Zustand::Bereit || zustand == Zustand::Beendet);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
    }

    void init()
    {
        beendet = 0;
        fenster = std::make_unique<Hauptfenster>([this] { ++beendet; });
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void startetBereitMitDemAnfaengerbrett()
    {
        QCOMPARE(fenster->windowTitle(), QString("Wuxo"));
        PruefeMenue(Zustand::Bereit);
        QVERIFY(fenster->mm_Datei_Spielstaerke_Anfaenger->isChecked());
        QVERIFY(!fenster->mm_Datei_Spielstaerke_Profi->isChecked());
        QCOMPARE(fenster->Timer1.interval(), 400);
        QCOMPARE(fenster->Zustand().AnzahlSpalten, 24);
        QCOMPARE(fenster->Zustand().KopfX, 2);
        QVERIFY(fenster->Brett().FeldBereit());
        QVERIFY(!fenster->windowIcon().isNull());

        const QList<QAction*> datei = fenster->menuBar()->actions().at(0)->menu()->actions();
        QStringList beschriftungen;
        for (QAction* eintrag : datei)
            beschriftungen << (eintrag->isSeparator() ? QString("-") : eintrag->text());
        QCOMPARE(beschriftungen, (QStringList{"&Neues Spiel", "&Spiel anhalten", "-", "&Bestenliste", "Sound",
                                               "Spiels&tärke", "-", "&Ende"}));
        QCOMPARE(fenster->mm_Datei_Neues->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(fenster->mm_Datei_Anhalfen->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(fenster->mm_Datei_Ende->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(fenster->Hilfe_Hilfe->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void durchlaeuftDieSpielzustaende()
    {
        QTest::keyClick(fenster.get(), Qt::Key_F2);
        PruefeMenue(Zustand::Laeuft);
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        PruefeMenue(Zustand::Angehalten);
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        PruefeMenue(Zustand::Laeuft);
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        QTest::keyClick(fenster.get(), Qt::Key_F2);
        PruefeMenue(Zustand::Laeuft);
        fenster->Timer1.setInterval(3600 * 1000);
        Beantworte<Hitliste>([](Hitliste& dialog) { dialog.reject(); });
        QTest::keyClick(fenster.get(), Qt::Key_Up);
        Tick();
        PruefeMenue(Zustand::Beendet);
    }

    void stufenwechsel_data()
    {
        QTest::addColumn<Zustand>("zustand");
        QTest::newRow("Bereit") << Zustand::Bereit;
        QTest::newRow("Laeuft") << Zustand::Laeuft;
        QTest::newRow("Angehalten") << Zustand::Angehalten;
        QTest::newRow("Beendet") << Zustand::Beendet;
    }

    // A running game goes on at once with the fresh board; a paused or ended
    // one waits for the next start.
    void stufenwechsel()
    {
        QFETCH(Zustand, zustand);
        Bringe(zustand);
        fenster->mm_Datei_Spielstaerke_Profi->trigger();
        QVERIFY(fenster->mm_Datei_Spielstaerke_Profi->isChecked());
        QVERIFY(!fenster->mm_Datei_Spielstaerke_Anfaenger->isChecked());
        QCOMPARE(fenster->Zustand().AnzahlSpalten, 70);
        QCOMPARE(fenster->Zustand().KopfX, 2);
        QCOMPARE(fenster->Timer1.interval(), 100);
        PruefeMenue(zustand);
    }

    void spielendeZeigtDieBestenlisteMitDerPunktzahl()
    {
        const QString titel = QString("Wuxo %1 Meter lang")
                                  .arg(LiesPartie(WUXO_GOLDENE_PARTIEN, "ErsterApfelObenHinaus").ausgang.Laenge);
        QCOMPARE(SpieleBisZumEnde(), titel);
        QCOMPARE(fenster->windowTitle(), titel);
        PruefeMenue(Zustand::Beendet);
    }

    // The head ended off the board: the next game must not start there.
    void neuesSpielNachEndeAusserhalbBautNeuAuf()
    {
        Starte();
        Beantworte<Hitliste>([](Hitliste& dialog) { dialog.reject(); });
        QTest::keyClick(fenster.get(), Qt::Key_Up);
        Tick();
        QCOMPARE(fenster->Zustand().KopfY, -1);
        QCOMPARE(fenster->Zustand().SchwanzX, 0);
        Starte();
        QCOMPARE(fenster->Zustand().KopfY, 0);
        QCOMPARE(fenster->Zustand().Richtung, std::int16_t(Rechts));
        Tick();
        QCOMPARE(fenster->Zustand().KopfX, 3);
    }

    void bestenlisteHaeltDenTimerAn()
    {
        bool timerLiefImDialog = true;
        QString titel;
        Beantworte<Hitliste>([&](Hitliste& dialog) {
            timerLiefImDialog = fenster->Timer1.isActive();
            titel = dialog.windowTitle();
            dialog.accept();
        });
        fenster->mm_Datei_HitList->trigger();
        QVERIFY(!timerLiefImDialog);
        QCOMPARE(titel, QString("Wuxo"));
        PruefeMenue(Zustand::Bereit);
    }

    void soundschalter()
    {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QVERIFY(!fenster->mm_Datei_Sound->isChecked());
            QVERIFY(!fenster->mm_Datei_Sound->isEnabled());
            return;
        }
        QVERIFY(fenster->mm_Datei_Sound->isChecked());
        fenster->mm_Datei_Sound->trigger();
        QVERIFY(!fenster->mm_Datei_Sound->isChecked());
        fenster->mm_Datei_Sound->trigger();
        QVERIFY(fenster->mm_Datei_Sound->isChecked());
    }

    void hilfeLaesstDenTimerLaufen()
    {
        Starte();
        fenster->Hilfe_Hilfe->trigger();
        QVERIFY(fenster->Timer1.isActive());
        auto* hilfe = fenster->findChild<Hilfefenster*>();
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
    }

    void infoHaeltDenTimerAnUndStelltIhnWiederHer()
    {
        Starte();
        bool timerLiefImDialog = true;
        Beantworte<Infobox>([&](Infobox& box) {
            timerLiefImDialog = fenster->Timer1.isActive();
            box.accept();
        });
        fenster->Hilfe_Info->trigger();
        QVERIFY(!timerLiefImDialog);
        QVERIFY(fenster->Timer1.isActive());
    }

    // "Ende" queued just before a tick runs while the tick lets events through.
    void endeWaehrendEinesTicks()
    {
        Starte();
        QMetaObject::invokeMethod(fenster->mm_Datei_Ende, &QAction::trigger, Qt::QueuedConnection);
        Tick();
        QCOMPARE(beendet, 1);
        QVERIFY(!fenster->Timer1.isActive());
    }

    void schliessenBeendet()
    {
        fenster->close();
        QCOMPARE(beendet, 1);
    }

    void steuertasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
        QTest::addColumn<int>("richtung");
        QTest::newRow("Pfeil unten") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << int(Unten);
        QTest::newRow("Pfeil oben") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << int(Oben);
        QTest::newRow("Pfeil links") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << int(Links);
        QTest::newRow("Ziffernblock 2") << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(Unten);
        QTest::newRow("Ziffernblock 8") << int(Qt::Key_8) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(Oben);
        QTest::newRow("Ziffernblock 4") << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(Links);
        QTest::newRow("Ziffernblock ohne Num") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(Unten);
        QTest::newRow("Ziffer 2 der Hauptreihe") << int(Qt::Key_2) << Qt::KeyboardModifiers() << int(Rechts);
    }

    // Keys steer whatever has the focus in the window, the menu bar included.
    void steuertasten()
    {
        QFETCH(int, taste);
        QFETCH(Qt::KeyboardModifiers, zusatz);
        QFETCH(int, richtung);
        QTest::keyClick(fenster->menuBar(), Qt::Key(taste), zusatz);
        QCOMPARE(int(fenster->Zustand().Richtung), richtung);
        fenster->mm_Datei_Spielstaerke_Anfaenger->trigger();
        QTest::keyClick(fenster->centralWidget(), Qt::Key(taste), zusatz);
        QCOMPARE(int(fenster->Zustand().Richtung), richtung);
    }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
