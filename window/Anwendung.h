// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace wuxo {

// The program's application object. Every event passes through notify(), and
// with it every handler and every slot an event sets off, whichever widget
// owns it: a fault that nothing below caught stops here, is reported once,
// and the event counts as handled.
class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

} // namespace wuxo
