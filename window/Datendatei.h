// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wuxo {

// The whole content of the file at `Pfad`, or nothing when what is there is
// not a regular file of at most `Hoechstgroesse` bytes or cannot be read.
// The path is opened once, without blocking, and the type and size are taken
// from what was opened: a pipe, a device or a huge file put in place of a
// data file, even between a check and the read, can neither hang nor flood
// the game.
std::optional<QByteArray> LiesDatendatei(const QString& Pfad, qint64 Hoechstgroesse);

} // namespace wuxo
