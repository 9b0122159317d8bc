// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QCoreApplication;

namespace wuxo {

// Answers --help, --version and --check-replay and refuses whatever else
// stands on the command line, each by ending the program; returns only when
// the command line asks for the game, with the replay to watch if --replay
// names one. It needs an application object for its texts and their
// translations, and no display, so it answers on a console too.
std::optional<QString> BeantworteBefehlszeile(const QCoreApplication& Anwendung);

} // namespace wuxo
