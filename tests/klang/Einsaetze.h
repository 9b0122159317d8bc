// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wuxo {

// One sound found in a recording, in milliseconds from its start, and its
// energy: the sum of its squared samples in millions, which stays the same
// when a busy server splits the sound into pieces or spreads them out.
struct Einsatz {
    int BeginnMs;
    int DauerMs;
    std::int64_t Energie;
};

// The sounds in a recording of interleaved 16-bit samples: stretches that rise
// above the noise floor, parted by at least `PauseMs` of quiet, so the notes
// of one effect count as one and, with the 60 ms by default, two steps 100 ms
// apart as two. A sound still ringing at the end of the recording is not
// counted yet.
std::vector<Einsatz> FindeEinsaetze(std::span<const std::int16_t> Proben, int Kanaele, int Abtastrate, int PauseMs = 60);

} // namespace wuxo
