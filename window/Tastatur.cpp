// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Tastatur.h"

#include "game/Spiel.h"
#include "window/Tastenbelegung.h"

#include <QKeyEvent>

namespace wuxo {

// Sorts a key event in three steps: the arrows first, then the player's own keys for events
// without the keypad flag, then the keypad digits.
std::optional<std::uint16_t> VirtuellerTastencode(const QKeyEvent& ereignis, const Tastenbelegung& eigene)
{
    switch (ereignis.key()) {
    case Qt::Key_Left: return TastePfeilLinks;
    case Qt::Key_Up: return TastePfeilOben;
    case Qt::Key_Right: return TastePfeilRechts;
    case Qt::Key_Down: return TastePfeilUnten;
    default: break;
    }
    // A digit has the same Qt::Key in the top row and on the keypad, so only the flag tells them
    // apart: a chosen 4 steers from the row, the keypad's 4 goes to the last switch.
    if (!(ereignis.modifiers() & Qt::KeypadModifier)) {
        if (ereignis.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return std::nullopt;
        if (const auto richtung = eigene.RichtungVon(ereignis.key()))
            return Tastenbelegung::Tastencode(*richtung);
        return std::nullopt;
    }
    switch (ereignis.key()) {
    case Qt::Key_2: return TasteZiffernblock2;
    case Qt::Key_4: return TasteZiffernblock4;
    case Qt::Key_6: return TasteZiffernblock6;
    case Qt::Key_8: return TasteZiffernblock8;
    default: return std::nullopt;
    }
}

} // namespace wuxo
