// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Anwendung.h"

#include "system/Abgesichert.h"

namespace wuxo {

// Wraps Qt's event delivery in a catch for every exception, because Qt does not support exceptions
// thrown from handlers passing through its event loop.
Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        MeldeAusnahme();
        return true;
    }
}

} // namespace wuxo
