// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace wuxo {

// A sound effect decoded once, ready to be handed to the sound server whole:
// 16-bit samples in the machine's byte order, channels interleaved.
struct Effekt {
    int Abtastrate = 0;
    int Kanaele = 0;
    std::vector<std::int16_t> Proben;
};

// Decodes the content of a sound file (a WAV, or any other format libsndfile
// reads). Nothing when it cannot be read, holds no sound, or decodes to more
// than `HoechsteBytes` bytes of samples: a short file that unpacks to hours
// of sound must not fill the memory either.
std::optional<Effekt> DekodiereEffekt(const QByteArray& Datei, std::size_t HoechsteBytes);

} // namespace wuxo
