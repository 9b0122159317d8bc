// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QByteArray;
class QRect;
class QSize;
class QWidget;

namespace wuxo {

// Where the main window opens, before it is shown for the first time.

// Gives the window the place, size and maximized or full-screen state
// recorded by QWidget::saveGeometry, as far as they fit: the screen whose
// free area holds the middle of the recorded frame takes the window, shrunk
// where it is larger than that area and moved into it, frame included. A
// record of a place that has gone with its screen, an empty one or a damaged
// one leaves the window as it is and gives false.
bool StelleFensterlageWiederHer(QWidget& fenster, const QByteArray& gespeichert);

// The client area of a window nothing is remembered for, on a screen whose
// free part is `platz`: the board comfortable on it at two thirds of its
// height, in the shape `brett` of the window's first design, never wider than
// nine tenths of it, and centred. `daneben` is the height the window needs
// beside the board (menu bar, status line). Empty for an empty screen or
// board.
QRect Bildschirmgerecht(const QRect& platz, QSize brett, int daneben);

// Gives the window the client area `Bildschirmgerecht` chooses on the screen
// it opens on.
void OeffneBildschirmgerecht(QWidget& fenster, QSize brett, int daneben);

// Moves a copy's window `nummer` steps down and to the right (or up and to
// the left where the screen ends), so that it leaves the title bars of the
// copies before it in sight. A maximized window stays as it is.
void RueckeZurSeite(QWidget& fenster, int nummer);

} // namespace wuxo
