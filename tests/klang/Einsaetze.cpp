// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/klang/Einsaetze.h"

#include <algorithm>
#include <cstdlib>

namespace wuxo {

namespace {

// About -60 dB: far below every effect's start, far above the zeros a sink
// plays in silence.
constexpr int Schwelle = 32;

} // namespace

// Walks the recording once, frame by frame, holding at most one open sound. `Kanaele` and
// `Abtastrate` are divisors, so both must be positive.
std::vector<Einsatz> FindeEinsaetze(std::span<const std::int16_t> Proben, int Kanaele, int Abtastrate, int PauseMs)
{
    const auto ms = [Abtastrate](std::size_t rahmen) { return static_cast<int>(rahmen * 1000 / Abtastrate); };
    // In frames: 60 ms at 48000 Hz is 2880.
    const std::size_t pause = static_cast<std::size_t>(Abtastrate) * PauseMs / 1000;
    std::vector<Einsatz> einsaetze;
    bool klingt = false;
    std::size_t beginn = 0, zuletztLaut = 0;
    std::int64_t energie = 0;
    // The division drops an incomplete last frame.
    for (std::size_t rahmen = 0; rahmen < Proben.size() / Kanaele; ++rahmen) {
        const auto kanaele = Proben.subspan(rahmen * Kanaele, Kanaele);
        // One loud channel is enough; `std::abs` works on an int, so -32768 cannot overflow.
        const bool laut = std::any_of(kanaele.begin(), kanaele.end(), [](std::int16_t probe) { return std::abs(probe) > Schwelle; });
        if (laut && !klingt) {
            klingt = true;
            beginn = rahmen;
            energie = 0;
        }
        if (laut)
            zuletztLaut = rahmen;
        // Quiet frames count too until the pause is over, adding at most 1024 per sample.
        if (klingt) {
            for (const std::int16_t probe : kanaele)
                energie += std::int64_t{probe} * probe;
        }
        if (klingt && rahmen - zuletztLaut >= pause) {
            // The length ends at the last loud frame, without the pause: frames 10 to 59 at 1 kHz
            // give 50 ms.
            einsaetze.push_back({ms(beginn), ms(zuletztLaut + 1 - beginn), energie / 1'000'000});
            klingt = false;
        }
    }
    return einsaetze;
}

} // namespace wuxo
