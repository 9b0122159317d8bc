// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace wuxo {

// Answers --help and --version and refuses whatever else stands on the
// command line, each by ending the program; returns only when the command
// line asks for the game. It needs an application object for its texts and
// their translations, and no display, so it answers on a console too.
void BeantworteBefehlszeile(const QCoreApplication& Anwendung);

} // namespace wuxo
