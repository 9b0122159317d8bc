// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Zeichengrenze.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace wuxo {

// Walks the text grapheme by grapheme and cuts it in place after the permitted number, so
// validation never rejects.
Zeichengrenze::Zeichengrenze(qsizetype hoechstens, QObject* eltern)
    : QValidator(eltern)
    , hoechstens(hoechstens)
{
}

QValidator::State Zeichengrenze::validate(QString& text, int& cursor) const
{
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    qsizetype ende = 0;
    for (qsizetype zeichen = 0; zeichen < hoechstens; ++zeichen) {
        ende = grenzen.toNextBoundary();
        // The finder gives -1 past the end: the text is shorter than the limit and stays as it is.
        if (ende < 0)
            return Acceptable;
    }
    text.truncate(ende);
    // The cursor may have stood in the part cut off.
    cursor = std::min(cursor, static_cast<int>(ende));
    return Acceptable;
}

} // namespace wuxo
