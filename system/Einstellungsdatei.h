// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

namespace wuxo {

// Why the settings file could not be read or saved; the caller tells the
// player.
enum class Speicherfehler {
    KeinOrt,         // neither HOME nor an absolute XDG_CONFIG_HOME says where it is
    KeineDatei,      // a folder, pipe or device, a link into nowhere or a loop
    FremdeDatei,     // another user's file, or a link to one
    ZuGross,         // larger than Einstellungsdatei::Hoechstgroesse
    Unlesbar,
    Gesperrt,        // another copy holds the lock, or the lock cannot be taken
    Voll,            // no room left on the disk, or the player's quota is used up
    Schreibgeschuetzt,  // the folder or the disk takes no new files
    Unbeschreibbar,
};

// The player's settings file, $XDG_CONFIG_HOME/Wuxo/Wuxo.conf or
// ~/.config/Wuxo/Wuxo.conf, in groups of keys. Every part of the program
// reads and writes its group through here, so that one group's save keeps
// the others and two copies of the game never undo each other's saves.
//
// A group is read without waiting. A change takes the lock beside the file,
// reads the file afresh, changes the one group and puts the new file in place
// by renaming, and only while the file is still the one just read. The lock
// is waited for at most `Wartezeit`, since the game's window must not freeze;
// a lock left by a copy that has died is taken over at once. Whatever is not a
// regular file of the player's, or is larger than `Hoechstgroesse`, is
// neither parsed nor written.
class Einstellungsdatei {
public:
    static constexpr qint64 Hoechstgroesse = 1024 * 1024;
    static constexpr std::chrono::milliseconds Wartezeit{300};

    struct Gruppe {
        QVariantMap Werte;
        std::optional<Speicherfehler> Fehler;
    };

    // Empty when there is no place for it.
    [[nodiscard]] static QString Pfad();
    [[nodiscard]] static QString Sperrdatei();

    // The keys of one group as the file holds them now; the empty group,
    // with the reason, when it cannot be read. A missing file is no fault.
    [[nodiscard]] static Gruppe Lies(const QString& gruppe);

    // Hands the group as the file holds it now to `aendere` and saves the
    // file when the group has changed, every other group as it was. Nothing
    // is written when the group stays as it is, or on any fault.
    [[nodiscard]] static std::optional<Speicherfehler> Aendere(const QString& gruppe,
                                                              const std::function<void(QVariantMap&)>& aendere);
};

} // namespace wuxo
