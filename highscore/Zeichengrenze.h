// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

namespace wuxo {

// Keeps a text to its first characters as a reader counts them, so that a
// letter outside the basic plane, a letter with a separate accent or a flag
// is never cut in half. It cuts instead of refusing: a pasted text that is too
// long keeps its beginning.
class Zeichengrenze : public QValidator {
public:
    Zeichengrenze(qsizetype hoechstens, QObject* eltern);

    State validate(QString& text, int& cursor) const override;

private:
    qsizetype hoechstens;
};

} // namespace wuxo
