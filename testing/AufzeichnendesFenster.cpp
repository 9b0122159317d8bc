// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/AufzeichnendesFenster.h"

#include "game/Spielzustand.h"

#include <utility>

namespace wuxo {

// Turns window calls into lines of text appended to one list, so the list's order is the order of
// the calls. The drawing and sound overrides only append their line, while the timer and game-end
// ones run the base class's version first. The pointer calls move a counter and leave no line.
void AufzeichnendesFenster::SetzeTimerLaeuft(bool laeuft)
{
    NullFenster::SetzeTimerLaeuft(laeuft);
    Merke(laeuft ? "Timer an" : "Timer aus");
}

void AufzeichnendesFenster::ZeigeSanduhr() { ++offeneSanduhren; }
void AufzeichnendesFenster::ZeigeStandardzeiger() { --offeneSanduhren; }

void AufzeichnendesFenster::VerarbeiteAnstehendeEreignisse()
{
    // Noted before the events run, so whatever they record stands after this entry.
    Merke("Ereignisse");
    // The member is emptied before the function runs, so a nested call finds nothing to run again,
    // and a function set meanwhile is kept for the next call.
    if (anstehendeEreignisse)
        std::exchange(anstehendeEreignisse, nullptr)();
}

// The caption as the German program shows it.
void AufzeichnendesFenster::ZeigeLaengeImTitel(std::uint64_t Laenge)
{
    titel = Anwendungstitel;
    // A length of 0 leaves the bare application title.
    if (Laenge > 0)
        titel += " " + Laengentext(Laenge) + " Meter lang";
    Merke("Titel " + titel);
}

void AufzeichnendesFenster::SkaliereSpielfeld() { Merke("Skalieren"); }
void AufzeichnendesFenster::ZeichneHintergrund() { Merke("Hintergrund"); }
void AufzeichnendesFenster::SpielFeldRefresh() { Merke("Refresh"); }
void AufzeichnendesFenster::ZeichneKopfBild(std::int16_t X, std::int16_t Y) { Merke("Kopf", X, Y); }
void AufzeichnendesFenster::ZeichneKoerperBild(std::int16_t X, std::int16_t Y) { Merke("Körper", X, Y); }
void AufzeichnendesFenster::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) { Merke("Schwanz", X, Y); }
void AufzeichnendesFenster::ZeichneFutterBild(std::int16_t X, std::int16_t Y) { Merke("Futter", X, Y); }
void AufzeichnendesFenster::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) { Merke("Wiederher", X, Y); }
void AufzeichnendesFenster::SpieleKlang(const std::string& Datei) { Merke("Sound " + Datei); }

void AufzeichnendesFenster::Spielende()
{
    NullFenster::Spielende();
    Merke("Spielende");
}

void AufzeichnendesFenster::Merke(std::string text) { aufrufe.push_back(std::move(text)); }

void AufzeichnendesFenster::Merke(const char* name, std::int16_t x, std::int16_t y)
{
    // Merke("Kopf", 3, 4) records "Kopf 3,4"; expected lists must match this spacing exactly.
    aufrufe.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y));
}

} // namespace wuxo
