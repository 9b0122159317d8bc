// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace wuxo {

// Where the main window opens, before it is shown for the first time.

// Moves a copy's window `nummer` steps down and to the right (or up and to
// the left where the screen ends), so that it leaves the title bars of the
// copies before it in sight. A maximized window stays as it is.
void RueckeZurSeite(QWidget& fenster, int nummer);

} // namespace wuxo
