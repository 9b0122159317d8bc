// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Spielablauf.h"

#include "game/Wiedergabe.h"
#include "highscore/Bestenlistendialog.h"
#include "render/Spielfeldansicht.h"
#include "system/Abgesichert.h"
#include "system/Klang.h"
#include "window/Version.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace wuxo {

Spielablauf::Spielablauf(Spielzustand& zustand, Spielfeldansicht& ansicht, Klang& klang, Zufallsquelle zufall,
                         QObject* eltern)
    : QObject(eltern),
      zustand(zustand),
      ansicht(ansicht),
      klang(klang),
      takt(new QTimer(this)),
      spiel(zustand, *this, std::move(zufall))
{
    takt->setObjectName("Takt");
    takt->setTimerType(Qt::PreciseTimer);
    connect(takt, &QTimer::timeout, this, Abgesichert([this] { Tick(); }));
    SchalteKlang();
}

Spielablauf::~Spielablauf() = default;

void Spielablauf::Wechsle(Spielphase neu)
{
    phase = neu;
    SchalteKlang();
    emit PhaseGeaendert(phase);
}

// The sound server's voices are kept only while a game is on, paused or
// not, with "Sound" chosen, and a few seconds after: a window left open
// between games soon costs the server nothing. A new game's first sound is
// a tick away, time enough to open them again.
void Spielablauf::SchalteKlang()
{
    klang.Schalte(soundGewuenscht && (phase == Spielphase::Laeuft || phase == Spielphase::Angehalten));
}

void Spielablauf::Tick()
{
    if (!wiedergabe) {
        spiel.Tick();
        return;
    }
    wiedergabe->Tick();
    // A replay whose game did not end on its last move ends all the same.
    if (wiedergabe && wiedergabe->ZuEnde() && phase == Spielphase::Laeuft) {
        takt->stop();
        Wechsle(Spielphase::Beendet);
    }
}

Menuestand Spielablauf::Menue() const
{
    Menuestand menue = MenueIn(phase);
    if (wiedergabe)
        menue.neuesSpiel = true;
    return menue;
}

void Spielablauf::WaehleStufe(const Spielstaerke& neu)
{
    // A replay gives way to the level's board, ready to play.
    if (wiedergabe) {
        takt->stop();
        wiedergabe.reset();
        phase = Spielphase::Beendet;
        emit WiederholungGeaendert();
    }
    stufe = &neu;
    zustand.UebernimmStufe(neu);
    takt->setInterval(neu.TickIntervallMs);
    spiel.InitSpielfeld();
    if (phase == Spielphase::Beendet)
        Wechsle(Spielphase::Bereit);
    else if (phase == Spielphase::Spielende)
        frischesBrettImSpielende = true;
}

void Spielablauf::NeuesSpiel()
{
    if (!Menue().neuesSpiel)
        return;
    BeendeWiederholung();
    takt->stop();
    Wechsle(Spielphase::Laeuft);
    // A board whose head ended off the grid is never played on: set it up.
    if (!spiel.FeldWeiterspielbar())
        spiel.InitSpielfeld();
    aufzeichnung = Aufzeichnung{};
    aufzeichnung.Programmversion = Version;
    spiel.ZeichneAuf(aufzeichnung);
    takt->start();
}

void Spielablauf::AnhaltenOderFortsetzen()
{
    if (phase == Spielphase::Angehalten) {
        Wechsle(Spielphase::Laeuft);
        takt->start();
    } else {
        HalteAn();
    }
}

void Spielablauf::HalteAn()
{
    if (phase != Spielphase::Laeuft)
        return;
    takt->stop();
    Wechsle(Spielphase::Angehalten);
}

// No key steers a replay.
void Spielablauf::Steuere(std::uint16_t Tastencode)
{
    if (!wiedergabe)
        spiel.Steuere(Tastencode);
}

void Spielablauf::SchalteSound(bool an)
{
    soundGewuenscht = an;
    SchalteKlang();
}

void Spielablauf::ZeigeBestenliste()
{
    if (!MenueIn(phase).bestenliste)
        return;
    Bestenlistendialog dialog(0, ansicht.window());
    ZeigeModal([&dialog] { dialog.exec(); });
    emit BestenlisteGeschlossen();
    SieheNachher(dialog);
}

// The list may have been closed to watch an entry's replay; it starts once
// whatever opened the list has run to its end.
void Spielablauf::SieheNachher(const Bestenlistendialog& dialog)
{
    if (const auto& auswahl = dialog.ZuSehen())
        QMetaObject::invokeMethod(this, Abgesichert([this, auswahl = *auswahl] {
                                      emit WiederholungGewaehlt(auswahl.Pfad, auswahl.Name);
                                  }),
                                  Qt::QueuedConnection);
}

void Spielablauf::SieheAn(const Aufzeichnung& gesehen, const QString& wer)
{
    if (phase == Spielphase::Spielende)
        return;
    takt->stop();
    spiel.BeendeAufzeichnung();
    rang.reset();
    wiedergabe.reset();
    wessen = wer;
    gezeigteStufe = gesehen.Stufe;
    wiedergabe = std::make_unique<Wiedergabe>(gesehen, zustand, static_cast<Fenster&>(*this));
    tempo = 0;
    SetzeTempo(1);
    Wechsle(Spielphase::Laeuft);
    takt->start();
}

void Spielablauf::SetzeTempo(int faktor)
{
    if (!wiedergabe || faktor == tempo)
        return;
    tempo = faktor;
    takt->setInterval(Stufen[gezeigteStufe].TickIntervallMs / tempo);
    emit WiederholungGeaendert();
}

void Spielablauf::BeendeWiederholung()
{
    if (wiedergabe)
        WaehleStufe(*stufe);
}

std::optional<Spielablauf::Wiederholung> Spielablauf::GezeigteWiederholung() const
{
    static constexpr const Spielstaerke* stufen[] = {&Anfaenger, &Fortgeschrittener, &Profi};
    if (!wiedergabe)
        return std::nullopt;
    return Wiederholung{wessen, stufen[gezeigteStufe], tempo};
}

// No tick runs behind a modal window; the game goes on as it was when it
// closes.
void Spielablauf::ZeigeModal(const std::function<void()>& zeige)
{
    const bool lief = takt->isActive();
    takt->stop();
    zeige();
    if (lief && phase == Spielphase::Laeuft)
        takt->start();
}

void Spielablauf::Beende() { takt->stop(); }

void Spielablauf::Bewahre()
{
    if (offeneListe)
        offeneListe->Bewahre();
}

// ---------------------------------------------------------------- the window as the rules see it

bool Spielablauf::TimerLaeuft() const { return takt->isActive(); }

void Spielablauf::SetzeTimerLaeuft(bool laeuft)
{
    if (laeuft)
        takt->start();
    else
        takt->stop();
}

// Setting up and scattering a board take microseconds, too short for any
// pointer to be seen; the board shows the busy pointer itself for the one
// step that can take longer, stretching its background.
void Spielablauf::ZeigeSanduhr() {}
void Spielablauf::ZeigeStandardzeiger() {}
void Spielablauf::VerarbeiteAnstehendeEreignisse() { QCoreApplication::processEvents(); }
bool Spielablauf::IstMinimiert() const { return ansicht.window()->isMinimized(); }
void Spielablauf::ZeigeLaengeImTitel(std::uint64_t Laenge) { emit LaengeGeaendert(Laenge); }
void Spielablauf::SkaliereSpielfeld() { ansicht.SkaliereSpielfeld(); }
void Spielablauf::ZeichneHintergrund() { ansicht.ZeichneHintergrund(); }
void Spielablauf::SpielFeldRefresh() { ansicht.SpielFeldRefresh(); }
void Spielablauf::ZeichneKopfBild(std::int16_t X, std::int16_t Y) { ansicht.ZeichneKopfBild(X, Y); }
void Spielablauf::ZeichneKoerperBild(std::int16_t X, std::int16_t Y) { ansicht.ZeichneKoerperBild(X, Y); }
void Spielablauf::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) { ansicht.ZeichneSchwanzBild(X, Y); }
void Spielablauf::ZeichneFutterBild(std::int16_t X, std::int16_t Y) { ansicht.ZeichneFutterBild(X, Y); }
void Spielablauf::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y)
{
    ansicht.StelleHintergrundwiederher(X, Y);
}

void Spielablauf::SpieleKlang(const std::string& Datei)
{
    if (IstMinimiert() || !soundGewuenscht || !klang.Verfuegbar())
        return;
    klang.Spiele(QString::fromStdString(Datei));
}

// The end sound starts, the phase says the game is over (a screen reader
// hears it before the list takes the focus), pending events run, and the
// list opens with the score the game ended with. The events run twice: the
// first round lets the last move's paints and the commands queued before the
// crash through, the second what those posted in turn, so the board stands
// complete behind the list. Whatever ran, the timer stays stopped.
void Spielablauf::Spielende()
{
    takt->stop();
    const std::uint64_t punkte = zustand.Laenge;
    SpieleKlang("ENDE.WAV");
    // A replay never enters the list.
    if (wiedergabe) {
        Wechsle(Spielphase::Beendet);
        return;
    }
    frischesBrettImSpielende = false;
    Wechsle(Spielphase::Spielende);
    // However the sequence is left, the game is over and the next may start.
    const auto danach = qScopeGuard([this] {
        Wechsle(std::exchange(frischesBrettImSpielende, false) ? Spielphase::Bereit : Spielphase::Beendet);
    });
    // Made before pending events run: a logout among them keeps the score.
    Bestenlistendialog dialog(punkte, ansicht.window());
    if (aufzeichnung.Ticks > 0)
        dialog.LegeAufzeichnungBei(aufzeichnung);
    offeneListe = &dialog;
    VerarbeiteAnstehendeEreignisse();
    VerarbeiteAnstehendeEreignisse();
    dialog.exec();
    rang = dialog.Rang();
    emit BestenlisteGeschlossen();
    SieheNachher(dialog);
}

} // namespace wuxo
