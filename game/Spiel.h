// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"
#include "game/Fenster.h"
#include "game/Spielzustand.h"
#include "game/Zufallsgenerator.h"

#include <cstdint>
#include <optional>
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

    // Records the game from the board as it stands into `aufzeichnung`:
    // every move, every key that turned the snake and the length, until the
    // move that ends the game or `BeendeAufzeichnung`. A board set up while
    // recording starts the recording afresh, as the game goes on from it.
    // Only the program's own generator can be recorded, and only on the board
    // of one of the levels: otherwise false, and nothing is recorded.
    bool ZeichneAuf(Aufzeichnung& aufzeichnung);
    void BeendeAufzeichnung() { aufnahme = nullptr; }

    // The generator's state, when it is the program's own.
    std::optional<std::uint32_t> Zufallszustand() const;

private:
    std::int16_t ZufallsIndex(std::int16_t anzahl);
    void Tickschritte();
    void UebernimmWartendeTasten();
    bool BeginneAufzeichnung(Aufzeichnung& aufzeichnung);
    void MeldeSpielende();

    Spielzustand& z;
    Fenster& fenster;
    Zufallsquelle zufall;
    bool tickLaeuft = false;
    bool steuerungLaeuft = false;
    std::vector<std::uint16_t> wartendeTasten;
    Aufzeichnung* aufnahme = nullptr;
};

} // namespace wuxo
