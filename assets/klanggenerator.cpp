// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesizes the game's three sounds as 16-bit mono PCM wave files.
// Usage: wuxo_klanggenerator <output folder>
//
// Every sound starts and ends at silence through short fades, so playback
// never clicks, and the same build always yields the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Abtastrate = 44100;
constexpr double Pi2 = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

int abtastwerte(double sekunden)
{
    return static_cast<int>(std::lround(sekunden * Abtastrate));
}

// A small xorshift generator of our own keeps the noise identical on every
// platform and standard library.
class Rauschen {
public:
    double naechster()
    {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return static_cast<double>(zustand >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t zustand = 0x9E3779B97F4A7C15ULL;
};

// Linear fade-in over `anstieg` seconds, exponential decay with time
// constant `abklingen`, and a linear fade-out over the last `auslauf` seconds.
double huellkurve(double t, double dauer, double anstieg, double abklingen, double auslauf)
{
    double wert = std::exp(-t / abklingen);
    if (t < anstieg)
        wert *= t / anstieg;
    if (t > dauer - auslauf)
        wert *= std::max(0.0, (dauer - t) / auslauf);
    return wert;
}

// A soft wooden "tock": a low tone whose pitch drops quickly, with a faint
// overtone for definition. Quiet and short, because it sounds on every step.
Signal schritt()
{
    const double dauer = 0.05;
    Signal s(abtastwerte(dauer));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Abtastrate;
        const double frequenz = 150.0 + 170.0 * std::exp(-t / 0.008);
        phase += Pi2 * frequenz / Abtastrate;
        const double ton = std::sin(phase) + 0.25 * std::sin(3.0 * phase);
        s[i] = 0.32 * ton * huellkurve(t, dauer, 0.002, 0.012, 0.008);
    }
    return s;
}

void addiereGlocke(Signal& s, double beginn, double dauer, double frequenz, double lautstaerke)
{
    const int start = abtastwerte(beginn);
    const int laenge = abtastwerte(dauer);
    for (int i = 0; i < laenge && start + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / Abtastrate;
        const double ton = std::sin(Pi2 * frequenz * t)
            + 0.35 * std::sin(Pi2 * 2.0 * frequenz * t)
            + 0.12 * std::sin(Pi2 * 3.01 * frequenz * t);
        s[start + i] += lautstaerke * ton * huellkurve(t, dauer, 0.003, 0.05, 0.015);
    }
}

// A crunchy bite (a burst of softened noise) followed by two rising chime
// notes.
Signal futter()
{
    const double dauer = 0.15;
    Signal s(abtastwerte(dauer));
    Rauschen rauschen;
    double gefiltert = 0.0;
    const double bissDauer = 0.025;
    for (int i = 0; i < abtastwerte(bissDauer); ++i) {
        const double t = static_cast<double>(i) / Abtastrate;
        gefiltert += 0.35 * (rauschen.naechster() - gefiltert);
        s[i] += 0.45 * gefiltert * huellkurve(t, bissDauer, 0.001, 0.008, 0.005);
    }
    addiereGlocke(s, 0.010, 0.070, 1046.5, 0.22);
    addiereGlocke(s, 0.060, 0.090, 1568.0, 0.22);
    return s;
}

// Four falling notes in a soft square-like timbre, the last one long and
// sinking further with a slow vibrato: the game is over.
Signal ende()
{
    struct Note {
        double beginn;
        double dauer;
        double frequenz;
        double gleiten; // relative pitch change across the note
    };
    const Note noten[] = {
        {0.00, 0.17, 392.00, 0.0},
        {0.18, 0.17, 329.63, 0.0},
        {0.36, 0.17, 261.63, 0.0},
        {0.54, 0.46, 196.00, -0.12},
    };
    Signal s(abtastwerte(1.0));
    for (const Note& note : noten) {
        const int start = abtastwerte(note.beginn);
        const int laenge = abtastwerte(note.dauer);
        double phase = 0.0;
        for (int i = 0; i < laenge && start + i < static_cast<int>(s.size()); ++i) {
            const double t = static_cast<double>(i) / Abtastrate;
            const double anteil = t / note.dauer;
            const double vibrato = note.gleiten != 0.0 ? 0.006 * std::sin(Pi2 * 5.5 * t) : 0.0;
            const double frequenz = note.frequenz * (1.0 + note.gleiten * anteil + vibrato);
            phase += Pi2 * frequenz / Abtastrate;
            const double ton = std::sin(phase) + std::sin(3.0 * phase) / 3.0
                + std::sin(5.0 * phase) / 6.0;
            const double abklingen = note.gleiten != 0.0 ? 0.35 : 0.15;
            s[start + i] += 0.26 * ton * huellkurve(t, note.dauer, 0.005, abklingen, 0.03);
        }
    }
    return s;
}

void schreibeLE(std::ofstream& datei, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        datei.put(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

bool schreibeWave(const std::filesystem::path& pfad, const Signal& s)
{
    std::ofstream datei(pfad, std::ios::binary);
    const std::uint32_t datenBytes = static_cast<std::uint32_t>(s.size() * 2);
    datei.write("RIFF", 4);
    schreibeLE(datei, 36 + datenBytes, 4);
    datei.write("WAVEfmt ", 8);
    schreibeLE(datei, 16, 4);              // size of the format chunk
    schreibeLE(datei, 1, 2);               // PCM
    schreibeLE(datei, 1, 2);               // mono
    schreibeLE(datei, Abtastrate, 4);
    schreibeLE(datei, Abtastrate * 2, 4);  // bytes per second
    schreibeLE(datei, 2, 2);               // bytes per frame
    schreibeLE(datei, 16, 2);              // bits per sample
    datei.write("data", 4);
    schreibeLE(datei, datenBytes, 4);
    for (double wert : s) {
        const auto probe = static_cast<std::int16_t>(std::lround(std::clamp(wert, -1.0, 1.0) * 32767.0));
        schreibeLE(datei, static_cast<std::uint16_t>(probe), 2);
    }
    return static_cast<bool>(datei);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " <target folder>\n";
        return 2;
    }
    const std::filesystem::path ziel = argv[1];
    std::filesystem::create_directories(ziel);
    const bool erfolg = schreibeWave(ziel / "STEP.WAV", schritt())
        && schreibeWave(ziel / "FUTTER.WAV", futter())
        && schreibeWave(ziel / "ENDE.WAV", ende());
    if (!erfolg) {
        std::cerr << "Could not write the sounds to " << ziel << "\n";
        return 1;
    }
    return 0;
}
