// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Spielablauf.h"

#include "highscore/Bestenlistendialog.h"
#include "render/Spielfeldansicht.h"
#include "system/Abgesichert.h"
#include "system/Klang.h"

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
    connect(takt, &QTimer::timeout, this, Abgesichert([this] { spiel.Tick(); }));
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

void Spielablauf::WaehleStufe(const Spielstaerke& neu)
{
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
    if (!MenueIn(phase).neuesSpiel)
        return;
    takt->stop();
    Wechsle(Spielphase::Laeuft);
    // A board whose head ended off the grid is never played on: set it up.
    if (!spiel.FeldWeiterspielbar())
        spiel.InitSpielfeld();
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

void Spielablauf::Steuere(std::uint16_t Tastencode) { spiel.Steuere(Tastencode); }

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
    frischesBrettImSpielende = false;
    Wechsle(Spielphase::Spielende);
    // However the sequence is left, the game is over and the next may start.
    const auto danach = qScopeGuard([this] {
        Wechsle(std::exchange(frischesBrettImSpielende, false) ? Spielphase::Bereit : Spielphase::Beendet);
    });
    // Made before pending events run: a logout among them keeps the score.
    Bestenlistendialog dialog(punkte, ansicht.window());
    offeneListe = &dialog;
    VerarbeiteAnstehendeEreignisse();
    VerarbeiteAnstehendeEreignisse();
    dialog.exec();
    rang = dialog.Rang();
    emit BestenlisteGeschlossen();
}

} // namespace wuxo
