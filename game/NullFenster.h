// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Fenster.h"

namespace wuxo {

// A window that shows nothing and plays nothing, so the rules run at full
// speed: for benchmarks, for checking a replay and for games played only for
// their outcome. It keeps what the rules' callers look at: the timer switch
// and the game overs.
class NullFenster : public Fenster {
public:
    bool timerLaeuft = false;
    bool minimiert = false;
    int spielenden = 0;

    bool TimerLaeuft() const override { return timerLaeuft; }
    void SetzeTimerLaeuft(bool laeuft) override { timerLaeuft = laeuft; }
    void ZeigeSanduhr() override {}
    void ZeigeStandardzeiger() override {}
    void VerarbeiteAnstehendeEreignisse() override {}
    bool IstMinimiert() const override { return minimiert; }
    void ZeigeLaengeImTitel(std::uint64_t) override {}
    void SkaliereSpielfeld() override {}
    void ZeichneHintergrund() override {}
    void SpielFeldRefresh() override {}
    void ZeichneKopfBild(std::int16_t, std::int16_t) override {}
    void ZeichneKoerperBild(std::int16_t, std::int16_t) override {}
    void ZeichneSchwanzBild(std::int16_t, std::int16_t) override {}
    void ZeichneFutterBild(std::int16_t, std::int16_t) override {}
    void StelleHintergrundwiederher(std::int16_t, std::int16_t) override {}
    void SpieleKlang(const std::string&) override {}
    void Spielende() override
    {
        timerLaeuft = false;
        ++spielenden;
    }
};

} // namespace wuxo
