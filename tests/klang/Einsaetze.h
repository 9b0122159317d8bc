// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wuxo {

// One sound found in a recording, in milliseconds from its start.
struct Einsatz {
    int BeginnMs;
    int DauerMs;
};

// The sounds in a recording of interleaved 16-bit samples: stretches that rise
// above the noise floor, parted by at least 60 ms of quiet, so the notes of
// one effect count as one and two steps 100 ms apart as two. A sound still
// ringing at the end of the recording is not counted yet.
std::vector<Einsatz> FindeEinsaetze(std::span<const std::int16_t> Proben, int Kanaele, int Abtastrate);

} // namespace wuxo
