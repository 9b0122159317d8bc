// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/Bestenliste.h"

#include <QString>

namespace wuxo {

// The list in the player's settings file $XDG_CONFIG_HOME/Wuxo/Wuxo.conf, by
// default ~/.config/Wuxo/Wuxo.conf: section "HitListe", keys Name1..Name5 and
// Score1..Score5, all text. Only that file counts: a system-wide one must not
// bring back a list the player has deleted. The store is opened only while it
// is a regular file or not there yet, since a pipe would block the game and a
// device would be replaced by a text file.
class HitlisteIni {
public:
    // Missing keys read as an empty name and the score "0". A store that is
    // there but cannot be read gives the empty list, and Gelesen() says so.
    Bestenliste GetIni();
    // False, with nothing written, when the store cannot be written or when
    // the last GetIni did not read it: a list nobody has seen is never
    // overwritten.
    [[nodiscard]] bool SaveIni(const Bestenliste& liste) const;
    // Deletes the whole section; a missing one is no fault.
    void KillIni() const;

    [[nodiscard]] bool Gelesen() const { return gelesen; }
    [[nodiscard]] static QString Datei();

private:
    bool gelesen = false;
};

} // namespace wuxo
