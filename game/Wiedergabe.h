// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"
#include "game/Fenster.h"
#include "game/Spiel.h"

#include <cstddef>
#include <optional>

namespace wuxo {

// Plays a recorded game again by the rules, move by move, drawing and
// sounding through the window as the game did. No key steers it: each move
// takes the recorded keys. Between the moves nothing of the window's runs,
// so whoever drives the moves may end the replay between any two of them.
class Wiedergabe {
public:
    // Puts the recorded start into `z` and draws it.
    Wiedergabe(const Aufzeichnung& aufzeichnung, Spielzustand& z, Fenster& fenster);

    // One move with the keys taken before it; nothing while the window is
    // minimized, nor after the end.
    void Tick();
    // Over: the game has ended, or it has made the recorded moves without.
    bool ZuEnde() const { return spielVorbei || Ticks() >= aufzeichnung.Ticks; }
    // The moves made so far.
    std::uint32_t Ticks() const { return nachgespielt.Ticks; }
    // Whether the replay went exactly as recorded: the same keys turned the
    // snake before the same moves, the game ended on the recorded move with
    // the recorded length. Only meaningful once it is over.
    bool WieAufgezeichnet() const;

private:
    // The window as the replayed rules see it: its pending events wait until
    // the move is over.
    class OhneEreignisse : public Fenster {
    public:
        OhneEreignisse(Fenster& fenster, bool& spielVorbei) : fenster(fenster), spielVorbei(spielVorbei) {}
        bool TimerLaeuft() const override { return fenster.TimerLaeuft(); }
        void SetzeTimerLaeuft(bool laeuft) override { fenster.SetzeTimerLaeuft(laeuft); }
        void ZeigeSanduhr() override { fenster.ZeigeSanduhr(); }
        void ZeigeStandardzeiger() override { fenster.ZeigeStandardzeiger(); }
        void VerarbeiteAnstehendeEreignisse() override {}
        bool IstMinimiert() const override { return fenster.IstMinimiert(); }
        void ZeigeLaengeImTitel(std::uint64_t Laenge) override { fenster.ZeigeLaengeImTitel(Laenge); }
        void SkaliereSpielfeld() override { fenster.SkaliereSpielfeld(); }
        void ZeichneHintergrund() override { fenster.ZeichneHintergrund(); }
        void SpielFeldRefresh() override { fenster.SpielFeldRefresh(); }
        void ZeichneKopfBild(std::int16_t X, std::int16_t Y) override { fenster.ZeichneKopfBild(X, Y); }
        void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) override { fenster.ZeichneKoerperBild(X, Y); }
        void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) override { fenster.ZeichneSchwanzBild(X, Y); }
        void ZeichneFutterBild(std::int16_t X, std::int16_t Y) override { fenster.ZeichneFutterBild(X, Y); }
        void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) override
        {
            fenster.StelleHintergrundwiederher(X, Y);
        }
        void SpieleKlang(const std::string& Datei) override { fenster.SpieleKlang(Datei); }
        void Spielende() override
        {
            spielVorbei = true;
            fenster.Spielende();
        }

    private:
        Fenster& fenster;
        bool& spielVorbei;
    };

    Aufzeichnung aufzeichnung;
    bool spielVorbei = false;
    OhneEreignisse fenster;
    Spiel spiel;
    // What the replayed rules record, to be held against the recording.
    Aufzeichnung nachgespielt;
    std::size_t naechsteTaste = 0;
};

// Replays a recording as fast as the rules run, without a window: the length
// it reaches, or nothing when it does not go as recorded (rules that differ).
std::optional<std::uint64_t> PruefeAufzeichnung(const Aufzeichnung& aufzeichnung);

} // namespace wuxo
