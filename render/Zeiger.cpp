// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Zeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace wuxo {

// Before any of the program's windows has the focus nobody sees the pointer,
// and the first change of it would load the cursor theme on the way to the
// first frame: such a call is left out. Once a busy pointer is set, every
// nested call sets one too, so each default-pointer call undoes its own.
void ZeigeSanduhr()
{
    if (QGuiApplication::focusWindow() || QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ZeigeStandardzeiger()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace wuxo
