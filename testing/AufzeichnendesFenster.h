// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/NullFenster.h"

#include <functional>
#include <string>
#include <vector>

namespace wuxo {

// Records the window operations the rules call, in order, as readable text,
// so a test states the expected sequence of calls as a list. The pointer calls
// are cosmetic and only counted: a test then fails for a wrong game, not for a
// pointer call that moved.
class AufzeichnendesFenster : public NullFenster {
public:
    std::vector<std::string> aufrufe;
    std::string titel;
    // Busy-pointer calls not yet undone; below zero, one was undone too often.
    int offeneSanduhren = 0;
    // Runs inside "process pending events", once, standing in for the events
    // queued then.
    std::function<void()> anstehendeEreignisse;

    void SetzeTimerLaeuft(bool laeuft) override;
    void ZeigeSanduhr() override;
    void ZeigeStandardzeiger() override;
    void VerarbeiteAnstehendeEreignisse() override;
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

private:
    void Merke(std::string text);
    void Merke(const char* name, std::int16_t x, std::int16_t y);
};

} // namespace wuxo
