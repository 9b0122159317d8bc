// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Spielzustand.h"
#include "window/Tastenbelegung.h"

#include <QByteArray>

#include <optional>

namespace wuxo {

// What the game keeps of a run for the next: the level, the sound switch,
// the player's own steering keys and the main window's place and size, in the section "Einstellungen" of the
// settings file that holds the high-score list. Each entry stands alone: one
// that is missing, or that this version cannot read, counts as never stored,
// and that part of the game starts as on its first day.
class Einstellungen {
public:
    // The entries as the file holds them now; a file that cannot be read
    // holds none.
    static Einstellungen Lies();

    // One of the three levels, or none stored.
    [[nodiscard]] const Spielstaerke* Stufe() const { return stufe; }
    [[nodiscard]] std::optional<bool> Sound() const { return sound; }
    // QWidget::saveGeometry's record, empty when none is stored.
    [[nodiscard]] const QByteArray& Fenster() const { return fenster; }
    // The arrows alone as first keys while nothing is stored.
    [[nodiscard]] const Tastenbelegung& Tasten() const { return tasten; }

    // Each stores its entry at once and leaves the others as they are. A
    // file that cannot be written keeps nothing, silently: the game plays
    // the same, it only forgets.
    static void MerkeStufe(const Spielstaerke& stufe);
    static void MerkeSound(bool an);
    static void MerkeFenster(const QByteArray& geometrie);
    static void MerkeTasten(const Tastenbelegung& tasten);

private:
    const Spielstaerke* stufe = nullptr;
    std::optional<bool> sound;
    QByteArray fenster;
    Tastenbelegung tasten = Tastenbelegung::Pfeiltasten();
};

} // namespace wuxo
