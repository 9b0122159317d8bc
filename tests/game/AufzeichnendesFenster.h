/*
 * Implements the window interface the rules call, turning their operations into lines of text in
 * one list that a test can compare as a whole. Questions about the timer and the minimized state
 * are answered from public fields, which a test may also set directly without leaving a line. The
 * operations go through two private helpers, and some of them update those fields as well. Pending
 * events are played by a callback that a test installs and that may call back into the rules.
 */
#pragma once

#include "game/Fenster.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

// Records every window operation the rules call, in order, as readable text,
// so a test states the expected sequence of calls as a list.
class AufzeichnendesFenster : public wuxo::Fenster {
public:
    std::vector<std::string> aufrufe;
    bool timerLaeuft = false;
    bool minimiert = false;
    int spielenden = 0;
    std::string titel;
    // Runs inside "process pending events", standing in for events queued then.
    std::function<void()> anstehendeEreignisse;

    bool TimerLaeuft() const override { return timerLaeuft; }
    void SetzeTimerLaeuft(bool laeuft) override
    {
        timerLaeuft = laeuft;
        merke(laeuft ? "Timer an" : "Timer aus");
    }
    void ZeigeSanduhr() override { merke("Sanduhr"); }
    void ZeigeStandardzeiger() override { merke("Standardzeiger"); }
    void VerarbeiteAnstehendeEreignisse() override
    {
        merke("Ereignisse");
        // Emptied before it runs, so an event that processes events again does not start itself a
        // second time. The callback may install a successor while it runs.
        if (anstehendeEreignisse)
            std::exchange(anstehendeEreignisse, nullptr)();
    }
    bool IstMinimiert() const override { return minimiert; }
    void SetzeFenstertitel(const std::string& text) override
    {
        titel = text;
        merke("Titel " + text);
    }
    void SkaliereSpielfeld() override { merke("Skalieren"); }
    void ZeichneHintergrund() override { merke("Hintergrund"); }
    void SpielFeldRefresh() override { merke("Refresh"); }
    void ZeichneKopfBild(std::int16_t X, std::int16_t Y) override { merke("Kopf", X, Y); }
    void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) override { merke("Körper", X, Y); }
    void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) override { merke("Schwanz", X, Y); }
    void ZeichneFutterBild(std::int16_t X, std::int16_t Y) override { merke("Futter", X, Y); }
    void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) override { merke("Wiederher", X, Y); }
    void PlaySound(const std::string& Datei) override { merke("Sound " + Datei); }
    void Spielende() override
    {
        ++spielenden;
        // Written directly, so the end of a game adds no "Timer aus" line.
        timerLaeuft = false;
        merke("Spielende");
    }

private:
    void merke(std::string text) { aufrufe.push_back(std::move(text)); }
    void merke(const char* name, std::int16_t x, std::int16_t y)
    {
        aufrufe.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};
