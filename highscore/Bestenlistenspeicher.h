// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/Bestenliste.h"
#include "system/Einstellungsdatei.h"

#include <QString>

#include <functional>
#include <optional>

namespace wuxo {

// The list in the player's settings file, group "HitListe", keys Name1..Name5
// and Score1..Score5, all text. Only that file counts: a system-wide one must
// not bring back a list the player has deleted. Missing keys read as an empty
// name and the score "0"; a hand-edited list comes back best first, rows of
// equal length in the order they were written.
class Bestenlistenspeicher {
public:
    struct Gelesen {
        Bestenliste Liste;
        // Why the empty list stands for the stored one.
        std::optional<Speicherfehler> Fehler;
    };

    [[nodiscard]] static Gelesen Lies();
    // Hands the list as it is stored now to `aendere` and stores what comes
    // back, under the settings file's lock: another copy of the game may have
    // saved since the list was shown. Nothing is written when the list stays
    // as it is.
    [[nodiscard]] static std::optional<Speicherfehler> Speichere(const std::function<void(Bestenliste&)>& aendere);
    // Deletes the whole group; a missing one is no fault.
    [[nodiscard]] static std::optional<Speicherfehler> Loesche();

    [[nodiscard]] static QString Datei();
};

} // namespace wuxo
