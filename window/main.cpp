// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Anwendung.h"
#include "window/Hauptfenster.h"
#include "window/Sprache.h"
#include "window/Version.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    wuxo::Anwendung anwendung(argc, argv);
    QApplication::setApplicationName(wuxo::Anwendungstitel);
    QApplication::setApplicationVersion(wuxo::Version);
    // Links the running window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName("io.github.wuxo.Wuxo");

    wuxo::LadeSprache();

    wuxo::Hauptfenster fenster;
    // Help and About carry the main window's icon, drawn only once.
    QApplication::setWindowIcon(fenster.windowIcon());
    fenster.show();
    return anwendung.exec();
}
