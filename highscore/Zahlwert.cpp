// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Zahlwert.h"

#include <limits>

namespace wuxo {

// Reads ASCII digits from the left and stops at the first other character, so "12a3" gives 12.
std::uint64_t Zahlwert(QStringView text)
{
    constexpr std::uint64_t groesster = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t wert = 0;
    for (const QChar zeichen : text) {
        if (zeichen < u'0' || zeichen > u'9')
            break;
        const std::uint64_t ziffer = zeichen.unicode() - u'0';
        // Checked before multiplying, since the product could wrap: after 1844674407370955161 a
        // digit 5 still fits, a 6 saturates.
        if (wert > (groesster - ziffer) / 10)
            return groesster;
        wert = wert * 10 + ziffer;
    }
    return wert;
}

} // namespace wuxo
