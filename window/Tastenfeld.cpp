// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Tastenfeld.h"

#include "window/Tastenbelegung.h"

#include <QKeyEvent>

namespace wuxo {

// Reports a key press through `Gedrueckt` and leaves the shown key alone until `SetzeTaste` is
// called. A press is sorted in order: keys left to QLineEdit, the two that free the field, keys
// held with Ctrl, Alt or Meta, and then the rest, which are reported.
Tastenfeld::Tastenfeld(QWidget* eltern)
    : QLineEdit(eltern)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Tastenfeld::SetzeTaste(int neu)
{
    taste = neu;
    setText(neu == 0 ? QString() : Tastenname(neu));
}

void Tastenfeld::keyPressEvent(QKeyEvent* ereignis)
{
    const int gedrueckt = ereignis->key();
    switch (gedrueckt) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        QLineEdit::keyPressEvent(ereignis);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        emit Gedrueckt(0, false);
        return;
    default: break;
    }
    // Backspace and Delete have returned by now, so they free the field even with Ctrl held.
    if (ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    // The keypad flag goes along because the key number alone does not tell a keypad digit from
    // one in the top row.
    emit Gedrueckt(gedrueckt, ereignis->modifiers() & Qt::KeypadModifier);
}

} // namespace wuxo
