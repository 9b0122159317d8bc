// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Spiel.h"

#include <cmath>
#include <utility>

namespace wuxo {

namespace {

constexpr int MaxVersuche = 500;

// Sets a flag for the lifetime of a scope, also when the scope is left by an
// exception, so a failed tick does not block every later one.
class Sperre {
public:
    explicit Sperre(bool& flag) : flag(flag) { flag = true; }
    ~Sperre() { flag = false; }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    bool& flag;
};

bool IstRichtung(std::int16_t code) { return code >= Rechts && code <= Oben; }

std::int16_t RichtungZuTaste(std::uint16_t tastencode, std::int16_t bisher)
{
    switch (tastencode) {
    case TastePfeilRechts:
    case TasteZiffernblock6: return Rechts;
    case TastePfeilLinks:
    case TasteZiffernblock4: return Links;
    case TastePfeilUnten:
    case TasteZiffernblock2: return Unten;
    case TastePfeilOben:
    case TasteZiffernblock8: return Oben;
    default: return bisher;
    }
}

} // namespace

Spiel::Spiel(Spielzustand& zustand, Fenster& fenster, Zufallsquelle zufall)
    : z(zustand), fenster(fenster), zufall(std::move(zufall))
{
}

void Spiel::InitSpielfeld()
{
    const bool timerLief = fenster.TimerLaeuft();
    fenster.SetzeTimerLaeuft(false);
    fenster.ZeigeSanduhr();
    z.Spielfeld = Spielfeld(z.AnzahlSpalten, z.AnzahlZeilen);
    fenster.SkaliereSpielfeld();
    fenster.ZeigeLaengeImTitel(0);
    fenster.ZeichneHintergrund();
    z.Laenge = 0;
    z.Richtung = Rechts;
    z.KopfX = 2;
    z.KopfY = 0;
    z.Spielfeld(1, 0) = Rechts;
    z.SchwanzX = 0;
    z.SchwanzY = 0;
    z.Spielfeld(0, 0) = Rechts;
    FuelleFeldMitFutter(z.StartFutter, 0);
    FuelleFeldMitHindernissen(z.StartHindernisse);
    if (aufnahme && !BeginneAufzeichnung(*aufnahme))
        aufnahme = nullptr;
    fenster.SpielFeldRefresh();
    fenster.SetzeTimerLaeuft(timerLief);
    fenster.ZeigeStandardzeiger();
}

// The product is formed in single precision and truncated, but a value just
// below 1 can round up to the count itself, and a foreign source may return
// anything: the index is held to 0 … anzahl − 1 whatever the draw.
std::int16_t Spiel::ZufallsIndex(std::int16_t anzahl)
{
    const float produkt = static_cast<float>(anzahl) * zufall();
    if (!(produkt >= 0.0f))
        return 0;
    if (produkt >= static_cast<float>(anzahl))
        return static_cast<std::int16_t>(anzahl - 1);
    return static_cast<std::int16_t>(produkt);
}

void Spiel::FuelleFeldMitFutter(std::int16_t AnzahlFutter, std::int16_t ZeichenFlag)
{
    fenster.ZeigeSanduhr();
    int gesetzt = 0;
    for (int versuche = 0; gesetzt < AnzahlFutter && versuche < MaxVersuche; ++versuche) {
        const std::int16_t x = ZufallsIndex(z.AnzahlSpalten);
        const std::int16_t y = ZufallsIndex(z.AnzahlZeilen);
        if (z.Spielfeld(x, y) != Leer)
            continue;
        if (ZeichenFlag != 0)
            fenster.ZeichneFutterBild(x, y);
        z.Spielfeld(x, y) = Futter;
        ++gesetzt;
    }
    fenster.ZeigeStandardzeiger();
}

void Spiel::FuelleFeldMitHindernissen(std::int16_t AnzahlHindernisse)
{
    fenster.ZeigeSanduhr();
    int gesetzt = 0;
    for (int versuche = 0; gesetzt < AnzahlHindernisse && versuche < MaxVersuche; ++versuche) {
        const std::int16_t x = ZufallsIndex(z.AnzahlSpalten);
        // Row 0, where the snake starts, never gets an obstacle; the spare row
        // below the playing area may.
        const auto y = static_cast<std::int16_t>(ZufallsIndex(z.AnzahlZeilen) + 1);
        if (z.Spielfeld(x, y) != Leer)
            continue;
        z.Spielfeld(x, y) = Hindernis;
        ++gesetzt;
    }
    fenster.ZeigeStandardzeiger();
}

// A key waits while the events queued before it run, and a key that arrives
// meanwhile waits behind it, so the keys apply in the order pressed and the
// latest decides. A tick that runs among those events applies every waiting
// key before its move.
void Spiel::Steuere(std::uint16_t Tastencode)
{
    wartendeTasten.push_back(Tastencode);
    if (steuerungLaeuft)
        return;
    {
        Sperre sperre(steuerungLaeuft);
        fenster.VerarbeiteAnstehendeEreignisse();
    }
    UebernimmWartendeTasten();
}

void Spiel::UebernimmWartendeTasten()
{
    for (const std::uint16_t taste : std::exchange(wartendeTasten, {})) {
        const std::int16_t richtung = RichtungZuTaste(taste, z.Richtung);
        // A key that leaves the direction as it is changes nothing: a held
        // key's repeats cost the recording nothing.
        if (aufnahme && richtung != z.Richtung)
            aufnahme->Tasten.push_back({static_cast<int>(aufnahme->Ticks) + 1, taste});
        z.Richtung = richtung;
    }
}

// A timer event that falls due while a tick lets queued events run must not
// start a second tick inside the first.
void Spiel::Tick()
{
    if (tickLaeuft)
        return;
    Sperre sperre(tickLaeuft);
    Tickschritte();
}

void Spiel::Tickschritte()
{
    fenster.VerarbeiteAnstehendeEreignisse();
    UebernimmWartendeTasten();
    if (fenster.IstMinimiert())
        return;
    // A game that ended off the board, or a board never set up, has no cell
    // to move from: nothing a late timer event could do there is a move.
    if (!z.ImSpielbereich(z.KopfX, z.KopfY))
        return;

    if (aufnahme)
        ++aufnahme->Ticks;
    z.Spielfeld(z.KopfX, z.KopfY) = z.Richtung;
    fenster.StelleHintergrundwiederher(z.KopfX, z.KopfY);
    fenster.ZeichneKoerperBild(z.KopfX, z.KopfY);
    Schritt(z.Richtung, z.KopfX, z.KopfY);

    if (z.KopfX < 0 || z.KopfY < 0 || z.KopfX > z.AnzahlSpalten - 1 || z.KopfY > z.AnzahlZeilen - 1) {
        MeldeSpielende();
        return;
    }

    const bool mahlzeit = z.Spielfeld(z.KopfX, z.KopfY) == Futter;
    if (mahlzeit)
        z.Spielfeld(z.KopfX, z.KopfY) = Leer;
    if (z.Spielfeld(z.KopfX, z.KopfY) == Hindernis) {
        MeldeSpielende();
        return;
    }
    if (z.Spielfeld(z.KopfX, z.KopfY) != Leer) {
        MeldeSpielende();
        return;
    }

    if (!mahlzeit) {
        fenster.StelleHintergrundwiederher(z.SchwanzX, z.SchwanzY);
        const std::int16_t t = std::exchange(z.Spielfeld(z.SchwanzX, z.SchwanzY), Leer);
        if (IstRichtung(t))
            Schritt(t, z.SchwanzX, z.SchwanzY);
        fenster.ZeichneKopfBild(z.KopfX, z.KopfY);
        fenster.SpieleKlang("STEP.WAV");
        fenster.ZeichneSchwanzBild(z.SchwanzX, z.SchwanzY);
        return;
    }

    fenster.StelleHintergrundwiederher(z.KopfX, z.KopfY);
    fenster.ZeichneKopfBild(z.KopfX, z.KopfY);
    fenster.SpieleKlang("FUTTER.WAV");
    FuelleFeldMitFutter(1, 1);
    ++z.Laenge;
    if (aufnahme)
        aufnahme->Laenge = z.Laenge;
    fenster.ZeigeLaengeImTitel(z.Laenge);
}

// The recording is whole before the game-over sequence sees it, and keys
// pressed during that sequence belong to no move of this game.
void Spiel::MeldeSpielende()
{
    aufnahme = nullptr;
    fenster.Spielende();
}

bool Spiel::FeldWeiterspielbar() const
{
    return z.SchwanzX == 0 && z.SchwanzY == 0 && z.ImSpielbereich(z.KopfX, z.KopfY);
}

bool Spiel::ZeichneAuf(Aufzeichnung& aufzeichnung)
{
    aufnahme = BeginneAufzeichnung(aufzeichnung) ? &aufzeichnung : nullptr;
    return aufnahme != nullptr;
}

bool Spiel::BeginneAufzeichnung(Aufzeichnung& aufzeichnung)
{
    const auto stufe = StufeVon(z);
    const auto zustand = Zufallszustand();
    if (!stufe || !zustand)
        return false;
    aufzeichnung.Regelstand = Aufzeichnung::AktuellerRegelstand;
    aufzeichnung.Stufe = *stufe;
    aufzeichnung.Zufallszustand = *zustand;
    aufzeichnung.Start = z;
    aufzeichnung.Tasten.clear();
    aufzeichnung.Ticks = 0;
    aufzeichnung.Laenge = z.Laenge;
    return true;
}

std::optional<std::uint32_t> Spiel::Zufallszustand() const
{
    if (const auto* generator = zufall.target<Zufallsgenerator>())
        return generator->Zustand();
    return std::nullopt;
}

} // namespace wuxo
