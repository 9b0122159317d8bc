// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <cstdint>

namespace wuxo {

// The line under the board that says how the game stands: the level, the
// snake's length, the best length on the list, and a word such as "paused"
// or "game over" when there is one. It is a plain label, so a screen reader
// reads it as it reads any text, and it stays when the caption is out of
// sight in full screen.
class Statuszeile : public QLabel {
    Q_OBJECT

public:
    explicit Statuszeile(QWidget* eltern = nullptr);

    void SetzeStufe(const QString& stufe);
    void SetzeLaenge(std::uint64_t laenge);
    // The best length on the list; 0 while the list is empty.
    void SetzeBeste(std::uint64_t beste);
    // Leads the line while it is not empty.
    void SetzeHinweis(const QString& hinweis);

private:
    void Erneuere();

    QString stufe;
    std::uint64_t laenge = 0;
    std::uint64_t beste = 0;
    QString hinweis;
};

} // namespace wuxo
