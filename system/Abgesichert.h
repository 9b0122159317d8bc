// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

namespace wuxo {

// The edge between Qt and the program's own handlers. Qt cannot carry an
// exception through its frames, so one that left a slot or an event handler
// would end the program. Here it ends instead: the fault is reported on
// standard error, once for each distinct message however often it recurs (a
// failing tick would repeat it ten times a second), and the handler returns
// as if its work were done, so the game stays usable.

// Reports the exception being handled; only for use inside a catch block.
void MeldeAusnahme() noexcept;

template <class Arbeit>
void FuehreAbgesichertAus(const Arbeit& arbeit) noexcept
{
    try {
        arbeit();
    } catch (...) {
        MeldeAusnahme();
    }
}

// `arbeit` as a slot that runs it at that edge.
template <class Arbeit>
auto Abgesichert(Arbeit arbeit)
{
    return [arbeit = std::move(arbeit)] { FuehreAbgesichertAus(arbeit); };
}

} // namespace wuxo
