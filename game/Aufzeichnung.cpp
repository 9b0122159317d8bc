// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Aufzeichnung.h"

namespace wuxo {

bool Aufzeichnung::operator==(const Aufzeichnung&) const = default;

std::optional<std::uint8_t> StufeVon(const Spielzustand& z)
{
    for (std::uint8_t i = 0; i < std::size(Stufen); ++i) {
        const Spielstaerke& stufe = Stufen[i];
        // All four values have to match, so a board of a level's size with other starting food or
        // obstacles belongs to no level; of two equal levels the lower index would win.
        if (z.AnzahlSpalten == stufe.AnzahlSpalten && z.AnzahlZeilen == stufe.AnzahlZeilen &&
            z.StartFutter == stufe.StartFutter && z.StartHindernisse == stufe.StartHindernisse)
            return i;
    }
    return std::nullopt;
}

} // namespace wuxo
