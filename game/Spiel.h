// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Fenster.h"
#include "game/Spielzustand.h"
#include "game/Zufallsgenerator.h"

#include <cstdint>
#include <vector>

namespace wuxo {

// Virtual key codes of the steering keys.
enum Taste : std::uint16_t {
    TastePfeilLinks = 37,
    TastePfeilOben = 38,
    TastePfeilRechts = 39,
    TastePfeilUnten = 40,
    TasteZiffernblock2 = 98,
    TasteZiffernblock4 = 100,
    TasteZiffernblock6 = 102,
    TasteZiffernblock8 = 104,
};

// The rules: board setup, scattering, steering and the tick. They work on the
// game state owned by the main window and reach the window only through
// `Fenster`.
class Spiel {
public:
    Spiel(Spielzustand& zustand, Fenster& fenster, Zufallsquelle zufall = Zufallsgenerator{});

    void InitSpielfeld();
    void FuelleFeldMitFutter(std::int16_t AnzahlFutter, std::int16_t ZeichenFlag);
    void FuelleFeldMitHindernissen(std::int16_t AnzahlHindernisse);

    void Steuere(std::uint16_t Tastencode);
    void Tick();

    // Whether "new game" may play the board on screen without setting it up
    // again: its tail never moved and its head is still on the board.
    bool FeldWeiterspielbar() const;

private:
    std::int16_t ZufallsIndex(std::int16_t anzahl);
    void Tickschritte();
    void UebernimmWartendeTasten();

    Spielzustand& z;
    Fenster& fenster;
    Zufallsquelle zufall;
    bool tickLaeuft = false;
    bool steuerungLaeuft = false;
    std::vector<std::uint16_t> wartendeTasten;
};

} // namespace wuxo
