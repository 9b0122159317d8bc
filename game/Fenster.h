#pragma once

#include <cstdint>
#include <string>

namespace wuxo {

// Everything the rules ask of the window, and nothing more: the game logic
// reaches the screen, the timer and the speaker only through this seam, so it
// runs without a display in tests and benchmarks.
class Fenster {
public:
    virtual ~Fenster() = default;

    virtual bool TimerLaeuft() const = 0;
    // Stopping takes effect before the next tick would start.
    virtual void SetzeTimerLaeuft(bool laeuft) = 0;

    virtual void ZeigeSanduhr() = 0;
    virtual void ZeigeStandardzeiger() = 0;

    // Runs queued input, menu, paint and timer events before returning.
    virtual void VerarbeiteAnstehendeEreignisse() = 0;
    virtual bool IstMinimiert() const = 0;
    virtual void SetzeFenstertitel(const std::string& titel) = 0;

    // Recomputes the cell size and the scaled background for the current
    // board dimensions, redrawing when the cells are large enough.
    virtual void SkaliereSpielfeld() = 0;
    virtual void ZeichneHintergrund() = 0;
    virtual void SpielFeldRefresh() = 0;

    virtual void ZeichneKopfBild(std::int16_t X, std::int16_t Y) = 0;
    virtual void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) = 0;
    virtual void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) = 0;
    virtual void ZeichneFutterBild(std::int16_t X, std::int16_t Y) = 0;
    virtual void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) = 0;

    // Starts the named sound and returns at once.
    virtual void PlaySound(const std::string& Datei) = 0;
    // Stops the timer and runs the game-over sequence; returns when the
    // high-score dialog has been closed.
    virtual void Spielende() = 0;
};

} // namespace wuxo
