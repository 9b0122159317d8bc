// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

namespace wuxo {

// The About box: the application title, who wrote the game, its icon, its
// version, its licence and where its source lies, closed with OK. The caller
// shows it modally.
class Infobox : public QDialog {
    Q_OBJECT

public:
    Infobox(const QString& Titel, const QIcon& Symbol, QWidget* eltern = nullptr);
};

} // namespace wuxo
