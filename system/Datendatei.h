// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>
#include <variant>

namespace wuxo {

// The whole content of the file at `Pfad`, or nothing when what is there is
// not a regular file of at most `Hoechstgroesse` bytes or cannot be read.
// The path is opened once, without blocking, and the type and size are taken
// from what was opened: a pipe, a device or a huge file put in place of a
// data file, even between a check and the read, can neither hang nor flood
// the game.
std::optional<QByteArray> LiesDatendatei(const QString& Pfad, qint64 Hoechstgroesse);

// Why a file of the player's own could not be read.
enum class Lesefehler {
    Fehlt,        // nothing at the path, not even a link
    KeineDatei,   // a folder, pipe or device, a link into nowhere or a loop
    FremdeDatei,  // another user's file, or a link to one
    ZuGross,
    Unlesbar,
};

// Which file was read, so that a save can tell whether it is still there.
struct Dateikennung {
    dev_t Geraet = 0;
    ino_t Knoten = 0;
    mode_t Modus = 0;

    [[nodiscard]] bool IstDieselbe(const Dateikennung& andere) const
    {
        return Geraet == andere.Geraet && Knoten == andere.Knoten;
    }
};

struct EigeneDatei {
    QByteArray Inhalt;
    Dateikennung Kennung;
};

// Like LiesDatendatei, for a file the player keeps, such as the settings:
// a final link is followed only to a regular file of the user running the
// program, and nothing else is ever opened for reading, so neither a device
// nor a pipe behind a link is touched.
std::variant<EigeneDatei, Lesefehler> LiesEigeneDatei(const QString& Pfad, qint64 Hoechstgroesse);
// The same for a file anyone may have made, such as a replay handed on: it
// is read whoever owns it.
std::variant<EigeneDatei, Lesefehler> LiesFremdeDatei(const QString& Pfad, qint64 Hoechstgroesse);

// The identity of what the path names now, following a final link; nothing
// when there is nothing or something other than a regular file.
std::optional<Dateikennung> KennungVon(const QString& Pfad);

} // namespace wuxo
