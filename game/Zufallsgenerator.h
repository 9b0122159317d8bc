// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace wuxo {

// Uniform single-precision values in [0, 1).
using Zufallsquelle = std::function<float()>;

// Marsaglia's xorshift32 from a fixed starting state: every start of the
// program, on every machine and compiler, scatters the same boards. The
// standard distributions differ between library implementations, so the
// mapping to [0, 1) is done here: the top 24 bits scaled by 2^-24 are exact in
// a float and never reach 1.
class Zufallsgenerator {
public:
    Zufallsgenerator() = default;
    // Goes on from a state `Zustand` once gave, as a replay does.
    explicit Zufallsgenerator(std::uint32_t zustand) : zustand(zustand) {}

    std::uint32_t Zustand() const { return zustand; }

    float operator()()
    {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 17;
        zustand ^= zustand << 5;
        return static_cast<float>(zustand >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t zustand = 2463534242u;
};

} // namespace wuxo
