// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

namespace wuxo {

// The settings file's text and its keys ("Gruppe/Schluessel"), in the INI form
// Qt's settings read and write, so that files of every earlier version keep
// working. Qt reads and writes that form only through a file of its own
// choosing, so the text passes through a private temporary file; the
// player's file itself is read and replaced by the caller. Nothing when no
// temporary file can be made.
std::optional<QVariantMap> LiesIni(const QByteArray& text);
std::optional<QByteArray> SchreibeIni(const QVariantMap& werte);

} // namespace wuxo
