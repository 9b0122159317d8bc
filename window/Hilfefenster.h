// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;

namespace wuxo {

// The game's help: a window of its own beside the board that does not block
// the game, and a window to a screen reader too. It is made once and shown
// again on every request.
class Hilfefenster : public QMainWindow {
    Q_OBJECT

public:
    // Shows the help page `Datei`; without it the window says in German which
    // file is missing.
    explicit Hilfefenster(const QString& Datei, QWidget* eltern = nullptr);

    // Shows the window, or brings it back to the front when it is open
    // already, minimized or hidden behind others.
    void Zeige();

private:
    QTextBrowser* browser;
};

} // namespace wuxo
