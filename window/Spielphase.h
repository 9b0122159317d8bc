// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wuxo {

// Where the play session stands. The menu, the caption and what a screen
// reader hears of the board follow it; the timer runs only in `Laeuft`.
enum class Spielphase {
    // A board is set up and waits for "new game".
    Bereit,
    // The snake moves, one step a tick; a modal window holds the ticks while
    // it is open.
    Laeuft,
    // The game is held: "continue" goes on, "new game" abandons it.
    Angehalten,
    // The snake has crashed and the game-over sequence runs, up to the list
    // of the best closing: no command of the game is offered meanwhile.
    Spielende,
    // The game is over; its board stays on screen until the next one.
    Beendet,
};

// What the menu offers in a phase, which is also what the session accepts.
struct Menuestand {
    bool neuesSpiel;
    // The pause item is enabled, and worded "continue" rather than "pause".
    bool anhalten;
    bool fortsetzen;
    bool bestenliste;

    bool operator==(const Menuestand&) const = default;
};

constexpr Menuestand MenueIn(Spielphase phase)
{
    switch (phase) {
    case Spielphase::Bereit:
    case Spielphase::Beendet: return {.neuesSpiel = true, .anhalten = false, .fortsetzen = false, .bestenliste = true};
    case Spielphase::Laeuft: return {.neuesSpiel = false, .anhalten = true, .fortsetzen = false, .bestenliste = false};
    case Spielphase::Angehalten: return {.neuesSpiel = true, .anhalten = true, .fortsetzen = true, .bestenliste = false};
    case Spielphase::Spielende: break;
    }
    return {.neuesSpiel = false, .anhalten = false, .fortsetzen = false, .bestenliste = false};
}

} // namespace wuxo
