// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace wuxo {

// Why a replay file cannot be played.
enum class Abspielfehler {
    Fehlt,
    KeineDatei,     // a folder, pipe or device
    ZuGross,
    Unlesbar,
    Fremd,          // not a replay
    Beschaedigt,    // damaged or cut off
    NeuereFassung,  // made by a later version of the game
    Unstimmig,      // not a game
};

// The replays of the listed games, one file each, in
// $XDG_DATA_HOME/Wuxo/replays/ (~/.local/share/Wuxo/replays/). The list
// names each entry's file; the list's lock, held while the list is changed,
// covers the folder too, so every call that changes it belongs inside a
// change of the list. A file is written under a temporary name and renamed
// when whole: a copy killed while saving leaves no half replay.
class Aufzeichnungsablage {
public:
    // Empty when there is no place for it.
    [[nodiscard]] static QString Ordner();

    // The name of the new file, or nothing when it cannot be written.
    [[nodiscard]] static std::optional<QString> Lege(const Aufzeichnung& aufzeichnung);
    // Removes the named replays; a missing one is no fault.
    static void Entferne(const QStringList& namen);
    // Removes every replay and every half-written file but the named ones:
    // what a copy killed before it could save the list has left behind.
    static void RaeumeAuf(const QStringList& behalten);

    // Whether a name can be a file of this folder: what the list names is
    // never followed out of it.
    [[nodiscard]] static bool IstName(const QString& name);
    [[nodiscard]] static QString Pfad(const QString& name) { return Ordner() + QLatin1Char('/') + name; }

    [[nodiscard]] static std::variant<Aufzeichnung, Abspielfehler> Lies(const QString& pfad);
    // One sentence for the player.
    [[nodiscard]] static QString Grund(Abspielfehler fehler);
};

} // namespace wuxo
