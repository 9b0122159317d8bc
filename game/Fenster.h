// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace wuxo {

// Everything the rules ask of the window, and nothing more: the game logic
// reaches the screen, the timer and the speaker only through this seam, so it
// runs without a display in tests and benchmarks. `testing/` holds a window
// that records these calls and one that does nothing.
//
// Cells are (X, Y), column and row from the top left, both from 0. The rules
// draw only cells of the playing area; what a cell shows is the window's
// business, what it holds is `Spielzustand::Spielfeld`.
class Fenster {
public:
    virtual ~Fenster() = default;

    // Whether timer events are being delivered, each of which runs one tick.
    // The rules read it only to leave it as they found it.
    virtual bool TimerLaeuft() const = 0;
    // Starts or stops the timer events. Stopping takes effect before the next
    // tick would start, also when called from inside a tick.
    virtual void SetzeTimerLaeuft(bool laeuft) = 0;

    // Shows the busy pointer until the matching `ZeigeStandardzeiger`; pairs
    // may nest, and each default-pointer call undoes one busy call. Cosmetic:
    // nothing the rules do depends on them.
    virtual void ZeigeSanduhr() = 0;
    // Undoes one `ZeigeSanduhr`; once every busy call has been undone the
    // default pointer shows again.
    virtual void ZeigeStandardzeiger() = 0;

    // Runs queued input, menu, paint and timer events to completion before
    // returning. Any of them may steer, pause, start a new game or change the
    // level, so the rules read the game state afresh afterwards.
    virtual void VerarbeiteAnstehendeEreignisse() = 0;
    // True while the main window is minimized; a tick then changes nothing,
    // so the game stands still without being paused.
    virtual bool IstMinimiert() const = 0;
    // Puts the score into the main window's caption: the application title
    // alone for 0, otherwise the title, `Laengentext`(Laenge) and "Meter lang",
    // worded in the player's language.
    virtual void ZeigeLaengeImTitel(std::uint64_t Laenge) = 0;

    // Recomputes the cell size and the scaled background for the current
    // board dimensions, redrawing when the cells are large enough. The grid
    // may have just been cleared while head and tail still hold old cells.
    virtual void SkaliereSpielfeld() = 0;
    // Draws the background over the whole board, hiding every tile; the next
    // `SpielFeldRefresh` or the tiles of the following steps bring them back.
    virtual void ZeichneHintergrund() = 0;
    // Draws the background and every cell from `Spielfeld`, with the head at
    // `KopfX`/`KopfY` and the tail at `SchwanzX`/`SchwanzY`. The only full
    // redraw the rules ask for: a tick never does.
    virtual void SpielFeldRefresh() = 0;

    // Draws the head tile into one cell, over whatever the cell shows. Like
    // the body and tail tiles it may do nothing while the window is minimized.
    virtual void ZeichneKopfBild(std::int16_t X, std::int16_t Y) = 0;
    // Draws a body segment into one cell, over whatever the cell shows; the
    // rules restore the cell's background first.
    virtual void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) = 0;
    // Draws the tail tile into one cell, over whatever the cell shows: after
    // a step, the body tile drawn there when the head left it.
    virtual void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) = 0;
    // Draws a food into one cell, also while the window is minimized. Called
    // before the cell holds `Futter`, for the one food scattered after a meal.
    virtual void ZeichneFutterBild(std::int16_t X, std::int16_t Y) = 0;
    // Shows the background again in one cell, removing its tile. Cheap: the
    // tick calls it for at most two cells.
    virtual void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) = 0;

    // Starts the named sound ("STEP.WAV", "FUTTER.WAV") and returns at once;
    // a sound that cannot be played stays silent. The rules never wait for it.
    virtual void SpieleKlang(const std::string& Datei) = 0;
    // Stops the timer and runs the game-over sequence; returns when the
    // high-score dialog has been closed. The rules draw nothing after it, and
    // the head may then lie off the grid.
    virtual void Spielende() = 0;
};

} // namespace wuxo
