// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"
#include "game/Fenster.h"
#include "game/Spiel.h"
#include "game/Spielzustand.h"
#include "game/Zufallsgenerator.h"
#include "window/Spielphase.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace wuxo {

class Bestenlistendialog;
class Klang;
class Spielfeldansicht;
class Wiedergabe;

// The play session: one game after another on the board of `zustand`, in a
// named phase, with the timer that drives the ticks and the rules, to which it
// is the window. Drawing goes to the board view, sound to `Klang`, the length
// out through `LaengeGeaendert`, the phase through `PhaseGeaendert`. The main
// window forwards the player's commands here and shows what these two signals
// say; nothing here reads a menu or a widget to decide what to do. A command
// that the phase does not offer (see `MenueIn`) is ignored, as its greyed menu
// item would be. The timer carries the object name "Takt".
//
// The event points. Pending events run at fixed points, and any command may
// arrive there: at the start of every tick and of every steering key (in
// `Spiel`), in the rescale before a redraw (in the board view), and twice in
// the game-over sequence before the list of the best opens.
//
// Re-entrancy. The game-over sequence runs inside the tick that crashed, and
// so does the list: it is modal and runs the event loop until it closes. A
// level chosen meanwhile sets up its board at once, and the list still
// offers the score the game ended with. A timer event that falls due inside
// a tick starts no second tick (`Spiel::Tick`).
//
// Replays. Every game is recorded and its replay goes to the list with its
// score. A replay is watched in the phases of a game (running, paused, over)
// on the same timer, at 1, 2 or 4 times its level's pace; no key steers it,
// its end opens no list, and "new game", a level or its own end give the
// board back to the player's level.
class Spielablauf : public QObject, private Fenster {
    Q_OBJECT

public:
    Spielablauf(Spielzustand& zustand, Spielfeldansicht& ansicht, Klang& klang, Zufallsquelle zufall,
                QObject* eltern = nullptr);
    ~Spielablauf() override;

    Spielphase Phase() const { return phase; }
    const Spielstaerke& Stufe() const { return *stufe; }
    // The player's choice in "Sound"; sound plays only while a server is
    // there as well.
    bool SoundGewuenscht() const { return soundGewuenscht; }
    // Where the score of the game that ended last went on the list, known
    // once the list has closed; none if it did not enter it.
    std::optional<std::size_t> Rang() const { return rang; }
    // What the menu offers now: what the phase offers, and "new game"
    // throughout a replay, which it ends.
    Menuestand Menue() const;

    // A replay on the board, while it is there.
    struct Wiederholung {
        // Whose game it is: the name on the list, or empty.
        QString Wessen;
        // The recorded game's level, one of the three.
        const Spielstaerke* Stufe;
        int Tempo;
    };
    std::optional<Wiederholung> GezeigteWiederholung() const;

    // Sets up a fresh board of `stufe`. A running game goes on at once on it,
    // a paused one waits for "continue"; an ended game's board gives way to a
    // board that is ready.
    void WaehleStufe(const Spielstaerke& stufe);
    // Plays the board on screen if it was never played on, else a fresh one.
    void NeuesSpiel();
    void AnhaltenOderFortsetzen();
    // A running game pauses; any other phase stays as it is. It goes on only
    // at the player's own command.
    void HalteAn();
    void Steuere(std::uint16_t Tastencode);
    void SchalteSound(bool an);
    // The list of the best from the menu, which only shows it.
    void ZeigeBestenliste();
    // Runs `zeige`, which shows a modal window, with the ticks held.
    void ZeigeModal(const std::function<void()>& zeige);
    // Plays `aufzeichnung` on the board in place of what was there, from its
    // first move at its level's pace. A game on is given up.
    void SieheAn(const Aufzeichnung& aufzeichnung, const QString& wessen);
    // 1, 2 or 4 times the pace of the replay's level.
    void SetzeTempo(int faktor);
    // The board of the player's level, ready, in place of the replay.
    void BeendeWiederholung();
    // The program ends: no tick runs any more.
    void Beende();
    // Stores a score that waits for its name in the open list, as "&OK"
    // would: the program or the desktop session is about to end.
    void Bewahre();

signals:
    void PhaseGeaendert(wuxo::Spielphase phase);
    // The snake's length, for the caption: 0 for a fresh board.
    void LaengeGeaendert(std::uint64_t Laenge);
    // The list of the best was open and may have changed.
    void BestenlisteGeschlossen();
    // A replay started, ended or changed its pace.
    void WiederholungGeaendert();
    // The list was closed to watch the replay of one of its entries.
    void WiederholungGewaehlt(const QString& datei, const QString& wessen);

private:
    void Wechsle(Spielphase neu);
    void SchalteKlang();
    void Tick();
    void SieheNachher(const Bestenlistendialog& dialog);

    // The window as the rules see it.
    bool TimerLaeuft() const override;
    void SetzeTimerLaeuft(bool laeuft) override;
    void ZeigeSanduhr() override;
    void ZeigeStandardzeiger() override;
    void VerarbeiteAnstehendeEreignisse() override;
    bool IstMinimiert() const override;
    void ZeigeLaengeImTitel(std::uint64_t Laenge) override;
    void SkaliereSpielfeld() override;
    void ZeichneHintergrund() override;
    void SpielFeldRefresh() override;
    void ZeichneKopfBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneFutterBild(std::int16_t X, std::int16_t Y) override;
    void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) override;
    void SpieleKlang(const std::string& Datei) override;
    void Spielende() override;

    Spielzustand& zustand;
    Spielfeldansicht& ansicht;
    Klang& klang;
    QTimer* takt;
    Spiel spiel;
    Spielphase phase = Spielphase::Bereit;
    const Spielstaerke* stufe = &Anfaenger;
    bool soundGewuenscht = true;
    // A level was chosen while the game-over sequence ran: once the list
    // closes, the board on screen is a fresh one, ready to play.
    bool frischesBrettImSpielende = false;
    std::optional<std::size_t> rang;
    // The list after a game, from the end of the game until it closes.
    QPointer<Bestenlistendialog> offeneListe;
    // The game on, recorded from its first move.
    Aufzeichnung aufzeichnung;
    std::unique_ptr<Wiedergabe> wiedergabe;
    QString wessen;
    std::uint8_t gezeigteStufe = 0;
    int tempo = 1;
};

} // namespace wuxo
