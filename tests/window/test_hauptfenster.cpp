// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window on the offscreen platform: play states, menu, game
// over, modal windows and the steering keys.
#include "window/Hauptfenster.h"
#include "window/Hilfefenster.h"
#include "game/Wiedergabe.h"
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenlistendialog.h"
#include "highscore/Bestenlistenspeicher.h"
#include "window/Infobox.h"
#include "render/Spielfeldansicht.h"
#include "testing/GoldenePartie.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

using namespace wuxo;

namespace {

enum class Zustand { Bereit, Laeuft, Angehalten, Beendet };

// Collects the messages sent to Qt's log, which goes to standard error,
// while it lives.
class Meldungen {
public:
    Meldungen() : vorher(qInstallMessageHandler(&Sammle)) { gesammelt = &texte; }
    ~Meldungen()
    {
        qInstallMessageHandler(vorher);
        gesammelt = nullptr;
    }
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;

    qsizetype Mit(const QString& teil) const { return texte.filter(teil).size(); }

private:
    static void Sammle(QtMsgType, const QMessageLogContext&, const QString& text) { gesammelt->append(text); }

    static inline QStringList* gesammelt = nullptr;
    QStringList texte;
    QtMessageHandler vorher;
};

// Runs `wenn` once, at the first event of type `typ` that the watched object gets.
class EreignisHaken : public QObject {
public:
    EreignisHaken(QEvent::Type typ, std::function<void()> wenn) : typ(typ), wenn(std::move(wenn)) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == typ && wenn)
            std::exchange(wenn, nullptr)();
        return false;
    }

private:
    QEvent::Type typ;
    std::function<void()> wenn;
};

} // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT

    QTemporaryDir einstellungen;
    QTemporaryDir laufzeit;
    std::unique_ptr<Hauptfenster> fenster;
    int beendet = 0;

    // The window's parts, found by the names the menu and the timer carry.
    QAction* Aktion(const char* name) const { return fenster->findChild<QAction*>(name); }
    QTimer* Takt() const { return fenster->findChild<QTimer*>("Takt"); }
    Spielfeldansicht* Brett() const { return fenster->findChild<Spielfeldansicht*>(); }

    void Erzeuge(Zufallsquelle zufall = Zufallsgenerator{})
    {
        fenster = std::make_unique<Hauptfenster>([this] { ++beendet; }, std::move(zufall));
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    // One timer event, delivered by hand; the real timer is pushed far into
    // the future so that only the test moves the snake.
    void Tick()
    {
        QVERIFY(Takt()->isActive());
        QTimerEvent ereignis(Takt()->timerId());
        QCoreApplication::sendEvent(Takt(), &ereignis);
    }

    void Starte()
    {
        Aktion("mm_Datei_Neues")->trigger();
        Takt()->setInterval(3600 * 1000);
    }

    // The modal dialog of type D once it has finished showing, or none.
    template <class D>
    static D* OffenerDialog()
    {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() && !dialog->windowTitle().isEmpty() ? dialog : nullptr;
    }

    // Answers the next modal dialog of type D.
    template <class D>
    void Beantworte(std::function<void(D&)> antwort)
    {
        auto* waechter = new QTimer(this);
        connect(waechter, &QTimer::timeout, this, [waechter, antwort] {
            if (D* dialog = OffenerDialog<D>()) {
                waechter->deleteLater();
                waechter->stop();
                antwort(*dialog);
            }
        });
        waechter->start(10);
    }

    // Answers every modal dialog of type D that shows while the returned
    // watcher lives.
    template <class D>
    std::unique_ptr<QTimer> BeantworteJeden(std::function<void(D&)> antwort)
    {
        auto waechter = std::make_unique<QTimer>();
        connect(waechter.get(), &QTimer::timeout, this, [antwort] {
            if (D* dialog = OffenerDialog<D>())
                antwort(*dialog);
        });
        waechter->start(10);
        return waechter;
    }

    static GoldenePartie ErsterApfelObenHinaus()
    {
        return LiesPartie(WUXO_GOLDENE_PARTIEN, "ErsterApfelObenHinaus");
    }

    // Plays a golden game key by key and tick by tick while the timer runs;
    // `vorDemTick` runs just before each tick, with its number.
    void SpielePartie(const GoldenePartie& partie, const std::function<void(int tick)>& vorDemTick = {})
    {
        const std::map<std::uint16_t, Qt::Key> pfeile{{TastePfeilLinks, Qt::Key_Left},
                                                      {TastePfeilOben, Qt::Key_Up},
                                                      {TastePfeilRechts, Qt::Key_Right},
                                                      {TastePfeilUnten, Qt::Key_Down}};
        Starte();
        for (int tick = 1; tick <= partie.ticks && Takt()->isActive(); ++tick) {
            for (const Tastendruck& taste : partie.tasten)
                if (taste.tick == tick)
                    QTest::keyClick(fenster.get(), pfeile.at(taste.code));
            if (vorDemTick)
                vorDemTick(tick);
            Tick();
        }
    }

    // Plays the golden game that eats the first apple of the first beginner
    // board and leaves it upwards; the high-score dialog is cancelled, or
    // with `name` the name is typed and confirmed with Enter. Gives the
    // dialog's title and prompt.
    QStringList SpieleBisZumEnde(const std::optional<QString>& name = std::nullopt)
    {
        QStringList gesehen;
        Beantworte<Bestenlistendialog>([&gesehen, name](Bestenlistendialog& dialog) {
            gesehen = QStringList{dialog.windowTitle(), dialog.findChild<QLabel*>("Aufforderung")->text()};
            if (!name) {
                dialog.reject();
                return;
            }
            QTest::keyClicks(dialog.focusWidget(), *name);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        SpielePartie(ErsterApfelObenHinaus());
        return gesehen;
    }

    QString Statuszeile() const { return fenster->findChild<QLabel*>("Statuszeile")->text(); }

    void Bringe(Zustand zustand)
    {
        switch (zustand) {
        case Zustand::Bereit: break;
        case Zustand::Laeuft: Starte(); break;
        case Zustand::Angehalten:
            Starte();
            Aktion("mm_Datei_Anhalten")->trigger();
            break;
        case Zustand::Beendet: SpieleBisZumEnde(); break;
        }
    }

    void PruefeMenue(Zustand zustand)
    {
        const bool laeuft = zustand == Zustand::Laeuft;
        QCOMPARE(Takt()->isActive(), laeuft);
        QCOMPARE(Aktion("mm_Datei_Neues")->isEnabled(), !laeuft);
        QCOMPARE(Aktion("mm_Datei_Anhalten")->isEnabled(), laeuft || zustand == Zustand::Angehalten);
        QCOMPARE(Aktion("mm_Datei_Anhalten")->text(),
                 zustand == Zustand::Angehalten ? QString("&Spiel fortsetzen") : QString("&Spiel anhalten"));
        QCOMPARE(Aktion("mm_Datei_Bestenliste")->isEnabled(), zustand == Zustand::Bereit || zustand == Zustand::Beendet);
    }

private slots:
    // No other program's copies count here, and each test starts as on the
    // first day, whatever level or place a test before it left behind.
    void initTestCase()
    {
        QVERIFY(einstellungen.isValid() && laufzeit.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
        qputenv("XDG_DATA_HOME", (einstellungen.path() + "/daten").toUtf8());
        qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
    }

    void init()
    {
        QVERIFY(QDir(einstellungen.path() + "/Wuxo").removeRecursively());
        QVERIFY(QDir(einstellungen.path() + "/daten").removeRecursively());
        beendet = 0;
        Erzeuge();
    }

    void cleanup() { fenster.reset(); }

    void startetBereitMitDemAnfaengerbrett()
    {
        QCOMPARE(fenster->windowTitle(), QString("Wuxo"));
        PruefeMenue(Zustand::Bereit);
        QVERIFY(Aktion("mm_Datei_Spielstaerke_Anfaenger")->isChecked());
        QVERIFY(!Aktion("mm_Datei_Spielstaerke_Profi")->isChecked());
        QCOMPARE(Takt()->interval(), 400);
        QCOMPARE(fenster->Zustand().AnzahlSpalten, 24);
        QCOMPARE(fenster->Zustand().KopfX, 2);
        QVERIFY(Brett()->FeldBereit());
        QVERIFY(!fenster->windowIcon().isNull());

        const QList<QAction*> datei = fenster->menuBar()->actions().at(0)->menu()->actions();
        QStringList beschriftungen;
        for (QAction* eintrag : datei)
            beschriftungen << (eintrag->isSeparator() ? QString("-") : eintrag->text());
        QCOMPARE(beschriftungen, (QStringList{"&Neues Spiel", "&Spiel anhalten", "-", "&Bestenliste", "S&ound",
                                               "Spiels&tärke", "&Lenktasten…", "-", "&Ende"}));
        QCOMPARE(Aktion("mm_Datei_Neues")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(Aktion("mm_Datei_Anhalten")->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(Aktion("mm_Datei_Ende")->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(Aktion("Hilfe_Hilfe")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void jederTeilTraegtSeinenNamen_data()
    {
        QTest::addColumn<QString>("beschriftung");  // "-" for a separator
        for (const auto& [name, beschriftung] : {
                 std::pair{"mm_Datei", "&Datei"},
                 {"mm_Datei_Neues", "&Neues Spiel"},
                 {"mm_Datei_Anhalten", "&Spiel anhalten"},
                 {"mm_FUELL1", "-"},
                 {"mm_Datei_Bestenliste", "&Bestenliste"},
                 {"mm_Datei_Sound", "S&ound"},
                 {"mm_Datei_Spielstaerke", "Spiels&tärke"},
                 {"mm_Datei_Spielstaerke_Anfaenger", "&Anfänger"},
                 {"mm_Datei_Spielstaerke_Fortgeschrittener", "&Fortgeschrittener"},
                 {"mm_Datei_Spielstaerke_Profi", "&Profi"},
                 {"mm_Datei_Tasten", "&Lenktasten…"},
                 {"mm_FUELL2", "-"},
                 {"mm_Datei_Ende", "&Ende"},
                 {"Hilfe", "&?"},
                 {"Hilfe_Hilfe", "&Hilfe"},
                 {"Hilfe_Info", "I&nfo"},
             })
            QTest::newRow(name) << QString::fromUtf8(beschriftung);
    }

    // Menus and their items answer to their names, each exactly once.
    void jederTeilTraegtSeinenNamen()
    {
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        QFETCH(QString, beschriftung);
        const QList<QAction*> aktionen = fenster->findChildren<QAction*>(name);
        const QList<QMenu*> menues = fenster->findChildren<QMenu*>(name);
        QCOMPARE(aktionen.size() + menues.size(), 1);
        if (!menues.isEmpty())
            QCOMPARE(menues.front()->title(), beschriftung);
        else if (beschriftung == "-")
            QVERIFY(aktionen.front()->isSeparator());
        else
            QCOMPARE(aktionen.front()->text(), beschriftung);
        QCOMPARE(fenster->findChildren<QTimer*>("Takt").size(), 1);
    }

    // With nothing remembered the window takes two thirds of the screen's
    // height, in the middle of the screen, give or take the frame's edge.
    void ersteLageUndGroesse()
    {
        const QRect platz = fenster->screen()->availableGeometry();
        const QRect lage = fenster->geometry();
        QVERIFY(platz.contains(lage));
        QCOMPARE(lage.height(), platz.height() * 2 / 3);
        QVERIFY(std::abs(lage.center().x() - platz.center().x()) <= 3);
        QVERIFY(std::abs(lage.center().y() - platz.center().y()) <= 3);
    }

    // The first board is set up at the size it is shown in: showing the
    // window changes neither the board's size nor its background picture.
    void brettVorDemZeigenInSeinerGroesse()
    {
        fenster.reset();
        fenster = std::make_unique<Hauptfenster>([this] { ++beendet; }, Zufallsgenerator{});
        QVERIFY(Brett()->FeldBereit());
        const QSize vorher = Brett()->size();
        const QImage bildVorher = Brett()->Bild();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QCOMPARE(Brett()->size(), vorher);
        QCOMPARE(Brett()->Bild(), bildVorher);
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
        Takt()->setInterval(3600 * 1000);
        Beantworte<Bestenlistendialog>([](Bestenlistendialog& dialog) { dialog.reject(); });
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
        Aktion("mm_Datei_Spielstaerke_Profi")->trigger();
        QVERIFY(Aktion("mm_Datei_Spielstaerke_Profi")->isChecked());
        QVERIFY(!Aktion("mm_Datei_Spielstaerke_Anfaenger")->isChecked());
        QCOMPARE(fenster->Zustand().AnzahlSpalten, 70);
        QCOMPARE(fenster->Zustand().KopfX, 2);
        QCOMPARE(Takt()->interval(), 100);
        PruefeMenue(zustand);
    }

    // The list after a game has a title of its own and says the length in
    // words; the main window's caption keeps the length.
    void spielendeZeigtDieBestenlisteMitDerPunktzahl()
    {
        const auto laenge = LiesPartie(WUXO_GOLDENE_PARTIEN, "ErsterApfelObenHinaus").ausgang.Laenge;
        const QStringList gesehen = SpieleBisZumEnde();
        QCOMPARE(gesehen.value(0), QString("Bestenliste"));
        QVERIFY2(gesehen.value(1).startsWith(QString("Ihre Schlange wurde %1 Meter lang und kommt auf Rang 1.")
                                                 .arg(laenge)),
                 qPrintable(gesehen.value(1)));
        QCOMPARE(fenster->windowTitle(), QString("Wuxo %1 Meter lang").arg(laenge));
        PruefeMenue(Zustand::Beendet);
    }

    // After Enter the rank the entry got is shown in the status line and
    // told with the board, which has the focus again; the best length on
    // the list follows.
    void rangNachDemEintragen()
    {
        const auto laenge = LiesPartie(WUXO_GOLDENE_PARTIEN, "ErsterApfelObenHinaus").ausgang.Laenge;
        QVERIFY2(!Statuszeile().contains("Bestenliste"), qPrintable(Statuszeile()));
        SpieleBisZumEnde(QString("Mia"));
        const QString erwartet = QString("Spiel zu Ende, Rang 1 der Bestenliste  ·  Anfänger  ·  %1 Meter lang  ·  "
                                         "Bestenliste: %1 Meter")
                                     .arg(laenge);
        QCOMPARE(Statuszeile(), erwartet);
        QCOMPARE(Brett()->accessibleDescription(),
                 QString("Spiel zu Ende, Rang 1 der Bestenliste: Anfänger, %1 Meter lang").arg(laenge));
        Aktion("mm_Datei_Neues")->trigger();
        QVERIFY2(!Statuszeile().contains("Rang"), qPrintable(Statuszeile()));
    }

    void statuszeile_data()
    {
        QTest::addColumn<bool>("vollbild");
        QTest::newRow("im Fenster") << false;
        QTest::newRow("Vollbild") << true;
    }

    // A line inside the window names the level and the length that the
    // caption names, and whether the game is paused, in full screen too,
    // where no caption is seen.
    void statuszeile()
    {
        QFETCH(bool, vollbild);
        if (vollbild)
            QTest::keyClick(fenster.get(), Qt::Key_F11);
        QCOMPARE(fenster->isFullScreen(), vollbild);
        const auto* zeile = fenster->findChild<QLabel*>("Statuszeile");
        QCOMPARE(Statuszeile(), QString("Anfänger  ·  0 Meter lang"));
        // The first beginner board has an apple straight ahead: paused at
        // the first meal.
        Starte();
        for (int tick = 0; tick < 10 && fenster->Zustand().Laenge == 0; ++tick)
            Tick();
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        const auto laenge = fenster->Zustand().Laenge;
        QVERIFY(laenge > 0);
        PruefeMenue(Zustand::Angehalten);
        QCOMPARE(fenster->windowTitle(), QString("Wuxo %1 Meter lang").arg(laenge));
        QCOMPARE(Statuszeile(), QString("Angehalten  ·  Anfänger  ·  %1 Meter lang").arg(laenge));
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        QCOMPARE(Statuszeile(), QString("Anfänger  ·  %1 Meter lang").arg(laenge));
        QVERIFY(zeile->isVisible());
        QVERIFY(fenster->rect().contains(QRect(zeile->mapTo(fenster.get(), QPoint()), zeile->size())));
        QVERIFY(!zeile->visibleRegion().isEmpty());
    }

    void haeltAnWennDerSpielerWegsieht_data()
    {
        QTest::addColumn<bool>("minimiert");
        QTest::newRow("anderes Programm") << false;
        QTest::newRow("minimiert") << true;
    }

    // A running game pauses when another program takes the focus or the
    // window is minimized, and goes on only at the player's own F3.
    void haeltAnWennDerSpielerWegsieht()
    {
        QFETCH(bool, minimiert);
        Starte();
        const auto wegsehen = [&] {
            if (minimiert)
                fenster->showMinimized();
            else
                emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        };
        wegsehen();
        PruefeMenue(Zustand::Angehalten);
        fenster->showNormal();
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        PruefeMenue(Zustand::Angehalten);
        // Looking away from a paused game changes nothing.
        wegsehen();
        fenster->showNormal();
        PruefeMenue(Zustand::Angehalten);
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        PruefeMenue(Zustand::Laeuft);
    }

    void befehlImSpielende_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("spalten");
        QTest::newRow("pause") << "mm_Datei_Anhalten" << 24;
        QTest::newRow("level") << "mm_Datei_Spielstaerke_Profi" << 70;
    }

    // A command that runs while the game-over sequence lets pending events
    // through (here: in the first paint after the last move) must not start
    // the timer of the finished game or change the score it offers: one
    // dialog with the game's score, and the timer stays stopped.
    void befehlImSpielende()
    {
        QFETCH(QString, befehl);
        QFETCH(int, spalten);
        const GoldenePartie partie = ErsterApfelObenHinaus();
        bool ausgeloest = false;
        EreignisHaken imSpielende(QEvent::Paint, [&] {
            ausgeloest = true;
            Aktion(qPrintable(befehl))->trigger();
        });
        QStringList dialoge;
        const auto beantworter = BeantworteJeden<Bestenlistendialog>([&dialoge](Bestenlistendialog& dialog) {
            dialoge << dialog.findChild<QLabel*>("Aufforderung")->text();
            dialog.reject();
        });
        SpielePartie(partie, [&](int tick) {
            if (tick < partie.ticks)
                return;
            // Only the paints of the last move are left for the sequence.
            QCoreApplication::processEvents();
            Brett()->installEventFilter(&imSpielende);
        });
        QVERIFY(ausgeloest);

        QCOMPARE(dialoge.size(), 1);
        QVERIFY2(dialoge[0].startsWith(QString("Ihre Schlange wurde %1 Meter lang ").arg(partie.ausgang.Laenge)),
                 qPrintable(dialoge[0]));
        PruefeMenue(Zustand::Beendet);
        QCOMPARE(int(fenster->Zustand().AnzahlSpalten), spalten);
    }

    // A fault inside a tick (here: the random source fails when the meal
    // asks for a new apple) is reported once on standard error and ends
    // nothing: the program goes on, and the game plays on to its end.
    void werfenderTickBeendetNichts()
    {
        bool werfen = false;
        Erzeuge([&werfen, zufall = Zufallsgenerator{}]() mutable {
            if (werfen)
                throw std::runtime_error("Zufall versiegt");
            return zufall();
        });
        werfen = true;
        const GoldenePartie partie = ErsterApfelObenHinaus();
        QVERIFY(partie.ausgang.Laenge > 0);
        const Meldungen meldungen;
        Beantworte<Bestenlistendialog>([](Bestenlistendialog& dialog) { dialog.reject(); });
        SpielePartie(partie);

        QCOMPARE(beendet, 0);
        QCOMPARE(meldungen.Mit("Zufall versiegt"), 1);
        QCOMPARE(std::tie(fenster->Zustand().KopfX, fenster->Zustand().KopfY),
                 std::tie(partie.ausgang.ende->KopfX, partie.ausgang.ende->KopfY));
        PruefeMenue(Zustand::Beendet);
    }

    // The head ended off the board: the next game must not start there.
    void neuesSpielNachEndeAusserhalbBautNeuAuf()
    {
        Starte();
        Beantworte<Bestenlistendialog>([](Bestenlistendialog& dialog) { dialog.reject(); });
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

    void bestenlisteMittigUeberDemFenster_data()
    {
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("links oben") << QPoint(0, 0);
        QTest::newRow("mitten") << QPoint(60, 40);
        QTest::newRow("rechts unten") << QPoint(120, 80);
    }

    // Wherever the player has moved the window, the list opens over its
    // middle.
    void bestenlisteMittigUeberDemFenster()
    {
        QFETCH(QPoint, ort);
        fenster->move(ort);
        QTRY_COMPARE(fenster->frameGeometry().topLeft(), ort);
        QRect dialog;
        Beantworte<Bestenlistendialog>([&dialog](Bestenlistendialog& liste) {
            dialog = liste.frameGeometry();
            liste.reject();
        });
        Aktion("mm_Datei_Bestenliste")->trigger();
        const QPoint abstand = dialog.center() - fenster->frameGeometry().center();
        QString lage;
        QDebug(&lage) << "Dialog" << dialog << "over the window" << fenster->frameGeometry();
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(lage));
    }

    void bestenlisteHaeltDenTimerAn()
    {
        bool timerLiefImDialog = true;
        QString titel;
        Beantworte<Bestenlistendialog>([&](Bestenlistendialog& dialog) {
            timerLiefImDialog = Takt()->isActive();
            titel = dialog.findChild<QLabel*>("Aufforderung")->text();
            dialog.accept();
        });
        Aktion("mm_Datei_Bestenliste")->trigger();
        QVERIFY(!timerLiefImDialog);
        QCOMPARE(titel, QString("Die fünf längsten Schlangen."));
        PruefeMenue(Zustand::Bereit);
    }

    // "Sound" starts on and offered; whether a sound server is there is
    // learnt once the window is on screen (greying it is the sound tests').
    void soundschalter()
    {
        QVERIFY(Aktion("mm_Datei_Sound")->isEnabled());
        QVERIFY(Aktion("mm_Datei_Sound")->isChecked());
        Aktion("mm_Datei_Sound")->trigger();
        QVERIFY(!Aktion("mm_Datei_Sound")->isChecked());
        Aktion("mm_Datei_Sound")->trigger();
        QVERIFY(Aktion("mm_Datei_Sound")->isChecked());
    }

    void hilfeLaesstDenTimerLaufen()
    {
        Starte();
        Aktion("Hilfe_Hilfe")->trigger();
        QVERIFY(Takt()->isActive());
        auto* hilfe = fenster->findChild<Hilfefenster*>();
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
    }

    void infoHaeltDenTimerAnUndStelltIhnWiederHer()
    {
        Starte();
        bool timerLiefImDialog = true;
        Beantworte<Infobox>([&](Infobox& box) {
            timerLiefImDialog = Takt()->isActive();
            box.accept();
        });
        Aktion("Hilfe_Info")->trigger();
        QVERIFY(!timerLiefImDialog);
        QVERIFY(Takt()->isActive());
    }

    // "Ende" queued just before a tick runs while the tick lets events through.
    void endeWaehrendEinesTicks()
    {
        Starte();
        QMetaObject::invokeMethod(Aktion("mm_Datei_Ende"), &QAction::trigger, Qt::QueuedConnection);
        Tick();
        QCOMPARE(beendet, 1);
        QVERIFY(!Takt()->isActive());
    }

    void schliessenBeendet()
    {
        fenster->close();
        QCOMPARE(beendet, 1);
    }

    void endeBewahrtDenEintragDerBestenliste_data()
    {
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QString>("name");
        QTest::newRow("Name halb getippt") << "Liste" << "Jo";
        QTest::newRow("Frage zum Löschen offen") << "Frage" << "Jo";
        QTest::newRow("Liste noch nicht gezeigt") << "nichts" << "";
    }

    // The system ends the run (logout, `kill`: the window is closed under
    // whatever is open) while the score of the game just played waits for
    // its name, or in the moment before the list shows: the score is kept,
    // with the name typed so far.
    void endeBewahrtDenEintragDerBestenliste()
    {
        QFETCH(QString, offen);
        QFETCH(QString, name);
        const GoldenePartie partie = ErsterApfelObenHinaus();
        QVERIFY(partie.ausgang.Laenge > 0);
        const auto beende = [this] { fenster->close(); };
        bool vorDerListe = false;
        EreignisHaken imSpielende(QEvent::Paint, [&] {
            vorDerListe = !QApplication::activeModalWidget();
            beende();
        });
        bool neueZeileNachDemEnde = false;
        const auto beantworter = BeantworteJeden<Bestenlistendialog>([&](Bestenlistendialog& dialog) {
            if (offen == "nichts") {
                neueZeileNachDemEnde = dialog.focusWidget() && dialog.focusWidget()->inherits("QLineEdit");
            } else {
                QTest::keyClicks(dialog.focusWidget(), name);
                if (offen == "Frage") {
                    Beantworte<QMessageBox>([&](QMessageBox& frage) {
                        beende();
                        frage.reject();
                    });
                    dialog.findChild<QPushButton*>("Command3")->click();
                } else {
                    beende();
                }
            }
            dialog.reject();
        });
        SpielePartie(partie, [&](int tick) {
            if (tick < partie.ticks || offen != "nichts")
                return;
            QCoreApplication::processEvents();
            Brett()->installEventFilter(&imSpielende);
        });

        QCOMPARE(beendet, 1);
        QCOMPARE(vorDerListe, offen == "nichts");
        QVERIFY(!neueZeileNachDemEnde);
        const auto gespeichert = Bestenlistenspeicher::Lies();
        QVERIFY(!gespeichert.Fehler);
        QCOMPARE(gespeichert.Liste[0].Name, name);
        QCOMPARE(gespeichert.Liste[0].Laenge, QString::number(partie.ausgang.Laenge));
        QCOMPARE(gespeichert.Liste[1], Eintrag{});
        // The replay is kept with the entry.
        const auto aufzeichnung =
            Aufzeichnungsablage::Lies(Aufzeichnungsablage::Pfad(gespeichert.Liste[0].Aufzeichnung));
        QVERIFY(std::holds_alternative<Aufzeichnung>(aufzeichnung));
        QCOMPARE(PruefeAufzeichnung(std::get<Aufzeichnung>(aufzeichnung)), partie.ausgang.Laenge);
    }

    // A game that enters the list leaves its replay beside the list, which
    // checks out at the listed length. Watched from the list, it plays the
    // same game to the same board, says whose game it is, and leaves the
    // list as it was.
    void gelistetesSpielWirdAufgezeichnetUndAngesehen()
    {
        const GoldenePartie partie = ErsterApfelObenHinaus();
        Beantworte<Bestenlistendialog>([](Bestenlistendialog& dialog) {
            QTest::keyClicks(dialog.focusWidget(), "Eva");
            dialog.findChild<QPushButton*>("Command1")->click();
        });
        SpielePartie(partie);
        QVERIFY(!Takt()->isActive());
        const Spielzustand gespielt = fenster->Zustand();

        const auto gespeichert = Bestenlistenspeicher::Lies();
        QCOMPARE(gespeichert.Liste[0].Name, "Eva");
        const QFileInfo datei(Aufzeichnungsablage::Pfad(gespeichert.Liste[0].Aufzeichnung));
        QCOMPARE(datei.absolutePath(), einstellungen.path() + "/daten/Wuxo/replays");
        QCOMPARE(QDir(datei.absolutePath()).entryList(QDir::Files), QStringList{datei.fileName()});
        const auto gelesen = Aufzeichnungsablage::Lies(datei.filePath());
        QVERIFY(std::holds_alternative<Aufzeichnung>(gelesen));
        QCOMPARE(PruefeAufzeichnung(std::get<Aufzeichnung>(gelesen)), partie.ausgang.Laenge);

        bool angeboten = false;
        Beantworte<Bestenlistendialog>([&angeboten](Bestenlistendialog& dialog) {
            auto* knopf = dialog.findChild<QPushButton*>("Command4");
            angeboten = knopf->isEnabled() && knopf->menu()->actions().size() == 1;
            if (angeboten)
                knopf->menu()->actions().constFirst()->trigger();
            else
                dialog.reject();
        });
        Aktion("mm_Datei_Bestenliste")->trigger();
        QVERIFY(angeboten);
        QTRY_VERIFY(Takt()->isActive());
        Takt()->setInterval(3600 * 1000);
        QVERIFY2(Statuszeile().startsWith("Wiederholung von Eva"), qPrintable(Statuszeile()));
        // No key steers it.
        QTest::keyClick(fenster.get(), Qt::Key_Down);
        for (int tick = 0; tick <= partie.ticks && Takt()->isActive(); ++tick)
            Tick();
        QVERIFY(!Takt()->isActive());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(fenster->Zustand(), gespielt);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, gespeichert.Liste);

        // Esc ends it and brings back the level's board.
        QTest::keyClick(fenster.get(), Qt::Key_Escape);
        QVERIFY2(!Statuszeile().contains("Wiederholung"), qPrintable(Statuszeile()));
        QCOMPARE(fenster->Zustand().KopfX, 2);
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

    // Keys steer whatever has the focus in the window, the menu bar included
    // while it is not in use.
    void steuertasten()
    {
        QFETCH(int, taste);
        QFETCH(Qt::KeyboardModifiers, zusatz);
        QFETCH(int, richtung);
        QTest::keyClick(fenster->menuBar(), Qt::Key(taste), zusatz);
        QCOMPARE(int(fenster->Zustand().Richtung), richtung);
        Aktion("mm_Datei_Spielstaerke_Anfaenger")->trigger();
        QTest::keyClick(fenster->centralWidget(), Qt::Key(taste), zusatz);
        QCOMPARE(int(fenster->Zustand().Richtung), richtung);
    }

    // With a menu open the arrows move through the menus, and Right goes on
    // from "Datei" to "?"; once the menus are closed they steer again.
    void offeneMenuesNehmenDiePfeile()
    {
        QTest::keyClick(fenster.get(), Qt::Key_D, Qt::AltModifier);
        auto* datei = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(datei);
        QCOMPARE(datei->objectName(), QString("mm_Datei"));
        QTest::keyClick(datei, Qt::Key_Down);
        QTest::keyClick(datei, Qt::Key_Right);
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("Hilfe"));
        QCOMPARE(int(fenster->Zustand().Richtung), int(Rechts));

        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(fenster->menuBar(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(fenster.get(), Qt::Key_Down);
        QCOMPARE(int(fenster->Zustand().Richtung), int(Unten));
    }

    void einAltAllein_data()
    {
        QTest::addColumn<Zustand>("zustand");
        QTest::addColumn<bool>("steuert");
        QTest::newRow("Laeuft") << Zustand::Laeuft << true;
        QTest::newRow("Angehalten") << Zustand::Angehalten << false;
        QTest::newRow("Bereit") << Zustand::Bereit << false;
    }

    // A lone Alt hands the keyboard to the menu bar. While the snake crawls
    // the next arrow still steers it and takes the bar out of keyboard use,
    // so no menu opens unseen; otherwise the arrow opens the menu as usual.
    void einAltAllein()
    {
        QFETCH(Zustand, zustand);
        QFETCH(bool, steuert);
        Bringe(zustand);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY2(fenster->menuBar()->activeAction(), "Alt alone leaves the menu bar alone");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(int(fenster->Zustand().Richtung), int(steuert ? Unten : Rechts));
        QCOMPARE(QApplication::activePopupWidget() != nullptr, !steuert);
        if (steuert) {
            QVERIFY(!fenster->menuBar()->activeAction());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!QApplication::activePopupWidget());
        } else {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
    }

    void tastenDesDesktops_data()
    {
        QTest::addColumn<Zustand>("vorher");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<Zustand>("nachher");
        const QKeySequence neu(QKeySequence::New);
        QTest::newRow("Neu im Bereit") << Zustand::Bereit << neu << Zustand::Laeuft;
        QTest::newRow("Neu nach dem Ende") << Zustand::Beendet << neu << Zustand::Laeuft;
        QTest::newRow("Neu im angehaltenen Spiel") << Zustand::Angehalten << neu << Zustand::Laeuft;
        QTest::newRow("Neu im laufenden Spiel") << Zustand::Laeuft << neu << Zustand::Laeuft;
        for (const auto& [name, taste] : {std::pair{"P", Qt::Key_P}, {"Pause", Qt::Key_Pause}}) {
            QTest::addRow("%s hält an", name) << Zustand::Laeuft << QKeySequence(taste) << Zustand::Angehalten;
            QTest::addRow("%s setzt fort", name) << Zustand::Angehalten << QKeySequence(taste) << Zustand::Laeuft;
            QTest::addRow("%s im Bereit", name) << Zustand::Bereit << QKeySequence(taste) << Zustand::Bereit;
        }
    }

    // The desktop's usual keys beside the function keys.
    void tastenDesDesktops()
    {
        QFETCH(Zustand, vorher);
        QFETCH(QKeySequence, taste);
        QFETCH(Zustand, nachher);
        Bringe(vorher);
        // Nothing here gives the focus back when the list after a game closes.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(!taste.isEmpty());
        QTest::keySequence(fenster.get(), taste);
        PruefeMenue(nachher);
    }

    // F11 and the platform's own keys switch full screen on and off; the
    // platform's keys for quitting end the game.
    void beendenUndVollbildMitDenTastenDesDesktops()
    {
        QTest::keyClick(fenster.get(), Qt::Key_F11);
        QVERIFY(fenster->isFullScreen());
        QTest::keyClick(fenster.get(), Qt::Key_F11);
        QVERIFY(!fenster->isFullScreen());
        for (const QKeySequence& vollbild : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
            QTest::keySequence(fenster.get(), vollbild);
            QVERIFY2(fenster->isFullScreen(), qPrintable(vollbild.toString()));
            QTest::keySequence(fenster.get(), vollbild);
        }
        const QList<QKeySequence> ende = QKeySequence::keyBindings(QKeySequence::Quit);
        for (const QKeySequence& taste : ende)
            QTest::keySequence(fenster.get(), taste);
        QCOMPARE(beendet, ende.size());
    }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
