// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play session without a main window: every command in every phase, and
// the phase and the timer it leaves, the lists it opens and the boards it
// sets up.

#include "window/Spielablauf.h"

#include "game/NullFenster.h"
#include "game/Spiel.h"
#include "highscore/Bestenlistendialog.h"
#include "render/Spielfeldansicht.h"
#include "system/AppPfad.h"
#include "system/Klang.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace wuxo;

namespace {

// `Abwenden`: another program takes the focus, or the window is minimized.
enum class Befehl { NeuesSpiel, Anhalten, Abwenden, Stufe, Sound, Bestenliste, Crash, ListeZu, Beenden };

// What the player does while a replay is on.
enum class ImReplay { Nichts, NeuesSpiel, Anhalten, Stufe, Steuern, Esc, Tempo2, Tempo4, BisZumEnde };

// A beginner game from the first board: two moves right, then down until
// the snake runs into something.
Aufzeichnung KurzePartie()
{
    Spielzustand z;
    NullFenster fenster;
    Spiel spiel(z, fenster);
    z.UebernimmStufe(Anfaenger);
    spiel.InitSpielfeld();
    Aufzeichnung aufzeichnung;
    spiel.ZeichneAuf(aufzeichnung);
    spiel.Tick();
    spiel.Tick();
    spiel.Steuere(TastePfeilUnten);
    while (fenster.spielenden == 0)
        spiel.Tick();
    return aufzeichnung;
}

// What is seen right after a command; for a command that opens the list
// after a game, while that list is open.
struct Beobachtung {
    Spielphase phase;
    bool taktLaeuft;
    int listen;
    bool neuesBrett;
    QList<Spielphase> angesagt;
};

// A session on a board view of its own that no window holds.
struct Sitzung {
    Spielzustand zustand;
    Spielfeldansicht ansicht{zustand, AppDatei};
    Klang klang{AppDatei};
    Spielablauf ablauf{zustand, ansicht, klang, Zufallsgenerator{}};
};

} // namespace

class TestSpielablauf : public QObject {
    Q_OBJECT

    QTemporaryDir einstellungen;
    std::unique_ptr<Sitzung> s;
    QTimer antworter;
    // Lists of the best shown since the last command, and what runs in the
    // next one before it is closed.
    int listen = 0;
    std::function<void()> inDerListe;

    QTimer* Takt() const { return s->ablauf.findChild<QTimer*>("Takt"); }

    // One timer event, delivered by hand; the real timer is pushed far into
    // the future so that only the test moves the snake.
    void Tick()
    {
        QVERIFY(Takt()->isActive());
        QTimerEvent ereignis(Takt()->timerId());
        QCoreApplication::sendEvent(Takt(), &ereignis);
    }

    void Bringe(Spielphase phase)
    {
        s->ablauf.WaehleStufe(Anfaenger);
        if (phase == Spielphase::Bereit)
            return;
        s->ablauf.NeuesSpiel();
        Takt()->setInterval(3600 * 1000);
        // The tail leaves the corner, so the board is no longer one that
        // "new game" plays as it stands.
        Tick();
        Tick();
        QVERIFY(s->zustand.SchwanzX > 0);
        if (phase == Spielphase::Angehalten)
            s->ablauf.AnhaltenOderFortsetzen();
        if (phase == Spielphase::Beendet)
            Fuehre(Befehl::Crash);
    }

    // Up from the top row leaves the board.
    void Fuehre(Befehl befehl)
    {
        switch (befehl) {
        case Befehl::NeuesSpiel: s->ablauf.NeuesSpiel(); break;
        case Befehl::Anhalten: s->ablauf.AnhaltenOderFortsetzen(); break;
        case Befehl::Abwenden: s->ablauf.HalteAn(); break;
        case Befehl::Stufe: s->ablauf.WaehleStufe(Anfaenger); break;
        case Befehl::Sound: s->ablauf.SchalteSound(false); break;
        case Befehl::Bestenliste: s->ablauf.ZeigeBestenliste(); break;
        case Befehl::Crash:
            s->ablauf.Steuere(TastePfeilOben);
            Tick();
            break;
        case Befehl::ListeZu: break;
        case Befehl::Beenden: s->ablauf.Beende(); break;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
        qputenv("XDG_DATA_HOME", QFile::encodeName(einstellungen.filePath("daten")));
        // Every list of the best is closed as soon as it has shown, after
        // what the test runs inside it.
        connect(&antworter, &QTimer::timeout, this, [this] {
            auto* liste = qobject_cast<Bestenlistendialog*>(QApplication::activeModalWidget());
            if (!liste || !liste->isVisible() || liste->windowTitle().isEmpty())
                return;
            ++listen;
            if (auto innen = std::exchange(inDerListe, nullptr))
                innen();
            liste->reject();
        });
        antworter.start(10);
    }

    void init()
    {
        s = std::make_unique<Sitzung>();
        listen = 0;
        inDerListe = nullptr;
    }

    void cleanup() { s.reset(); }

    void menueJePhase_data()
    {
        QTest::addColumn<Spielphase>("phase");
        QTest::addColumn<bool>("neuesSpiel");
        QTest::addColumn<bool>("anhalten");
        QTest::addColumn<bool>("fortsetzen");
        QTest::addColumn<bool>("bestenliste");
        QTest::newRow("Bereit") << Spielphase::Bereit << true << false << false << true;
        QTest::newRow("Laeuft") << Spielphase::Laeuft << false << true << false << false;
        QTest::newRow("Angehalten") << Spielphase::Angehalten << true << true << true << false;
        QTest::newRow("Spielende") << Spielphase::Spielende << false << false << false << false;
        QTest::newRow("Beendet") << Spielphase::Beendet << true << false << false << true;
    }

    // The menu offers in each phase what the session accepts there.
    void menueJePhase()
    {
        QFETCH(Spielphase, phase);
        QFETCH(bool, neuesSpiel);
        QFETCH(bool, anhalten);
        QFETCH(bool, fortsetzen);
        QFETCH(bool, bestenliste);
        QCOMPARE(MenueIn(phase), (Menuestand{neuesSpiel, anhalten, fortsetzen, bestenliste}));
    }

    void befehlJePhase_data()
    {
        QTest::addColumn<Spielphase>("vorher");
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<Spielphase>("danach");
        QTest::addColumn<bool>("taktLaeuft");
        QTest::addColumn<int>("listen");
        QTest::addColumn<bool>("neuesBrett");
        // For a list open when the command is seen: the phase once it closes.
        QTest::addColumn<Spielphase>("nachDerListe");

        using enum Spielphase;
        const auto zeile = [](const char* name, Spielphase vorher, Befehl befehl, Spielphase danach, bool takt,
                              int listen, bool neu, std::optional<Spielphase> nachDerListe = std::nullopt) {
            QTest::newRow(name) << vorher << befehl << danach << takt << listen << neu
                                << nachDerListe.value_or(danach);
        };
        zeile("Bereit F2 spielt das Brett", Bereit, Befehl::NeuesSpiel, Laeuft, true, 0, false);
        zeile("Bereit F3", Bereit, Befehl::Anhalten, Bereit, false, 0, false);
        zeile("Bereit Abwenden", Bereit, Befehl::Abwenden, Bereit, false, 0, false);
        zeile("Bereit Stufe", Bereit, Befehl::Stufe, Bereit, false, 0, true);
        zeile("Bereit Sound", Bereit, Befehl::Sound, Bereit, false, 0, false);
        zeile("Bereit Bestenliste", Bereit, Befehl::Bestenliste, Bereit, false, 1, false);
        zeile("Bereit Ende", Bereit, Befehl::Beenden, Bereit, false, 0, false);

        zeile("Laeuft F2", Laeuft, Befehl::NeuesSpiel, Laeuft, true, 0, false);
        zeile("Laeuft F3 haelt an", Laeuft, Befehl::Anhalten, Angehalten, false, 0, false);
        zeile("Laeuft Abwenden haelt an", Laeuft, Befehl::Abwenden, Angehalten, false, 0, false);
        zeile("Laeuft Stufe laeuft weiter", Laeuft, Befehl::Stufe, Laeuft, true, 0, true);
        zeile("Laeuft Sound", Laeuft, Befehl::Sound, Laeuft, true, 0, false);
        zeile("Laeuft Bestenliste", Laeuft, Befehl::Bestenliste, Laeuft, true, 0, false);
        zeile("Laeuft Crash", Laeuft, Befehl::Crash, Spielende, false, 1, false, Beendet);
        zeile("Laeuft Ende", Laeuft, Befehl::Beenden, Laeuft, false, 0, false);

        zeile("Angehalten F2 neues Brett", Angehalten, Befehl::NeuesSpiel, Laeuft, true, 0, true);
        zeile("Angehalten F3 setzt fort", Angehalten, Befehl::Anhalten, Laeuft, true, 0, false);
        zeile("Angehalten Abwenden setzt nicht fort", Angehalten, Befehl::Abwenden, Angehalten, false, 0, false);
        zeile("Angehalten Stufe wartet", Angehalten, Befehl::Stufe, Angehalten, false, 0, true);
        zeile("Angehalten Sound", Angehalten, Befehl::Sound, Angehalten, false, 0, false);
        zeile("Angehalten Bestenliste", Angehalten, Befehl::Bestenliste, Angehalten, false, 0, false);
        zeile("Angehalten Ende", Angehalten, Befehl::Beenden, Angehalten, false, 0, false);

        zeile("Spielende F2", Spielende, Befehl::NeuesSpiel, Spielende, false, 0, false, Beendet);
        zeile("Spielende F3", Spielende, Befehl::Anhalten, Spielende, false, 0, false, Beendet);
        zeile("Spielende Abwenden", Spielende, Befehl::Abwenden, Spielende, false, 0, false, Beendet);
        zeile("Spielende Stufe", Spielende, Befehl::Stufe, Spielende, false, 0, true, Bereit);
        zeile("Spielende Sound", Spielende, Befehl::Sound, Spielende, false, 0, false, Beendet);
        zeile("Spielende Bestenliste", Spielende, Befehl::Bestenliste, Spielende, false, 0, false, Beendet);
        zeile("Spielende Liste zu", Spielende, Befehl::ListeZu, Beendet, false, 0, false);
        zeile("Spielende Ende", Spielende, Befehl::Beenden, Spielende, false, 0, false, Beendet);

        zeile("Beendet F2 neues Brett", Beendet, Befehl::NeuesSpiel, Laeuft, true, 0, true);
        zeile("Beendet F3", Beendet, Befehl::Anhalten, Beendet, false, 0, false);
        zeile("Beendet Abwenden", Beendet, Befehl::Abwenden, Beendet, false, 0, false);
        zeile("Beendet Stufe macht bereit", Beendet, Befehl::Stufe, Bereit, false, 0, true);
        zeile("Beendet Sound", Beendet, Befehl::Sound, Beendet, false, 0, false);
        zeile("Beendet Bestenliste", Beendet, Befehl::Bestenliste, Beendet, false, 1, false);
        zeile("Beendet Ende", Beendet, Befehl::Beenden, Beendet, false, 0, false);
    }

    // Each command leaves the phase the menu then shows, with the timer
    // running exactly in a running game; a new phase is announced once, an
    // unchanged one not at all. A command the phase does not offer changes
    // nothing.
    void befehlJePhase()
    {
        QFETCH(Spielphase, vorher);
        QFETCH(Befehl, befehl);
        QFETCH(Spielphase, danach);
        QFETCH(bool, taktLaeuft);
        QFETCH(int, listen);
        QFETCH(bool, neuesBrett);
        QFETCH(Spielphase, nachDerListe);

        const bool imSpielende = vorher == Spielphase::Spielende;
        Bringe(imSpielende ? Spielphase::Laeuft : vorher);
        QSignalSpy phasen(&s->ablauf, &Spielablauf::PhaseGeaendert);
        QSignalSpy laengen(&s->ablauf, &Spielablauf::LaengeGeaendert);
        std::optional<Beobachtung> gesehen;
        const auto beobachte = [&] {
            QList<Spielphase> angesagt;
            for (const QList<QVariant>& signal : phasen)
                angesagt << signal.at(0).value<Spielphase>();
            const bool neu = std::any_of(laengen.cbegin(), laengen.cend(),
                                         [](const QList<QVariant>& signal) { return signal.at(0).toULongLong() == 0; });
            gesehen = Beobachtung{s->ablauf.Phase(), Takt()->isActive(), this->listen, neu, angesagt};
        };
        const auto vergiss = [&] {
            phasen.clear();
            laengen.clear();
            this->listen = 0;
        };

        if (imSpielende) {
            inDerListe = [&] {
                vergiss();
                Fuehre(befehl);
                if (befehl != Befehl::ListeZu)
                    beobachte();
            };
            Fuehre(Befehl::Crash);
            if (befehl == Befehl::ListeZu)
                beobachte();
        } else if (befehl == Befehl::Crash) {
            vergiss();
            inDerListe = beobachte;
            Fuehre(befehl);
        } else {
            vergiss();
            Fuehre(befehl);
            beobachte();
        }

        QVERIFY(gesehen);
        QCOMPARE(gesehen->phase, danach);
        QCOMPARE(gesehen->taktLaeuft, taktLaeuft);
        QCOMPARE(gesehen->listen, listen);
        QCOMPARE(gesehen->neuesBrett, neuesBrett);
        const Spielphase davor = imSpielende ? Spielphase::Spielende : vorher;
        QCOMPARE(gesehen->angesagt, danach == davor ? QList<Spielphase>{} : QList<Spielphase>{danach});
        QCOMPARE(s->ablauf.Phase(), nachDerListe);
        QCOMPARE(s->ablauf.SoundGewuenscht(), befehl != Befehl::Sound);
    }

    void wiederholung_data()
    {
        QTest::addColumn<ImReplay>("befehl");
        QTest::addColumn<Spielphase>("danach");
        QTest::addColumn<bool>("taktLaeuft");
        QTest::addColumn<bool>("nochDa");
        // The timer's interval; 0 for the level's own.
        QTest::addColumn<int>("takt");
        using enum Spielphase;
        QTest::newRow("laeuft im Takt der Stufe") << ImReplay::Nichts << Laeuft << true << true << 400;
        QTest::newRow("F2 beginnt ein neues Spiel") << ImReplay::NeuesSpiel << Laeuft << true << false << 0;
        QTest::newRow("F3 haelt an") << ImReplay::Anhalten << Angehalten << false << true << 400;
        QTest::newRow("Stufe macht bereit") << ImReplay::Stufe << Bereit << false << false << 0;
        QTest::newRow("keine Taste lenkt") << ImReplay::Steuern << Laeuft << true << true << 400;
        QTest::newRow("Esc macht bereit") << ImReplay::Esc << Bereit << false << false << 0;
        QTest::newRow("doppelt so schnell") << ImReplay::Tempo2 << Laeuft << true << true << 200;
        QTest::newRow("viermal so schnell") << ImReplay::Tempo4 << Laeuft << true << true << 100;
        QTest::newRow("zu Ende ohne Liste") << ImReplay::BisZumEnde << Beendet << false << true << 400;
    }

    // A replay runs in the phases of a game and follows the commands a game
    // follows, but no key steers it, its end opens no list, and whatever
    // ends it gives the board back to the player's level.
    void wiederholung()
    {
        QFETCH(ImReplay, befehl);
        QFETCH(Spielphase, danach);
        QFETCH(bool, taktLaeuft);
        QFETCH(bool, nochDa);
        QFETCH(int, takt);

        const Aufzeichnung partie = KurzePartie();
        s->ablauf.WaehleStufe(Profi);
        s->ablauf.SieheAn(partie, QStringLiteral("Eva"));
        QCOMPARE(s->ablauf.Phase(), Spielphase::Laeuft);
        QCOMPARE(s->zustand, partie.Start);
        QCOMPARE(s->ablauf.GezeigteWiederholung()->Wessen, QStringLiteral("Eva"));
        QCOMPARE(s->ablauf.GezeigteWiederholung()->Stufe, &Anfaenger);
        QVERIFY(s->ablauf.Menue().neuesSpiel);
        switch (befehl) {
        case ImReplay::Nichts: break;
        case ImReplay::NeuesSpiel: s->ablauf.NeuesSpiel(); break;
        case ImReplay::Anhalten: s->ablauf.AnhaltenOderFortsetzen(); break;
        case ImReplay::Stufe: s->ablauf.WaehleStufe(Profi); break;
        case ImReplay::Steuern:
            for (const auto taste : {TastePfeilOben, TastePfeilLinks, TastePfeilUnten})
                s->ablauf.Steuere(taste);
            QCOMPARE(s->zustand.Richtung, partie.Start.Richtung);
            break;
        case ImReplay::Esc: s->ablauf.BeendeWiederholung(); break;
        case ImReplay::Tempo2: s->ablauf.SetzeTempo(2); break;
        case ImReplay::Tempo4: s->ablauf.SetzeTempo(4); break;
        case ImReplay::BisZumEnde:
            for (std::uint32_t zug = 0; zug < partie.Ticks; ++zug)
                Tick();
            QCOMPARE(s->zustand.Laenge, partie.Laenge);
            QCOMPARE(listen, 0);
            break;
        }
        QCOMPARE(s->ablauf.Phase(), danach);
        QCOMPARE(Takt()->isActive(), taktLaeuft);
        QCOMPARE(s->ablauf.GezeigteWiederholung().has_value(), nochDa);
        QCOMPARE(Takt()->interval(), takt ? takt : Profi.TickIntervallMs);
        if (!nochDa)
            QCOMPARE(s->zustand.AnzahlSpalten, Profi.AnzahlSpalten);
    }
};

QTEST_MAIN(TestSpielablauf)
#include "test_spielablauf.moc"
