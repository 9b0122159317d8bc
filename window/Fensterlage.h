// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QByteArray;
class QWidget;

namespace wuxo {

// Where the main window opens, before it is shown for the first time.

// Gives the window the place, size and maximized state recorded by
// QWidget::saveGeometry, when the middle of the recorded window lies on a
// screen that is there now. A record of a place that has gone with its
// screen, an empty one or a damaged one leaves the window as it is and gives
// false.
bool StelleFensterlageWiederHer(QWidget& fenster, const QByteArray& gespeichert);

// Moves a copy's window `nummer` steps down and to the right (or up and to
// the left where the screen ends), so that it leaves the title bars of the
// copies before it in sight. A maximized window stays as it is.
void RueckeZurSeite(QWidget& fenster, int nummer);

} // namespace wuxo
