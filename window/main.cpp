// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Abgesichert.h"
#include "window/Anwendung.h"
#include "window/Befehlszeile.h"
#include "system/Endesignale.h"
#include "window/Hauptfenster.h"
#include "window/Sprache.h"
#include "window/Version.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(wuxo::Anwendungstitel);
    QCoreApplication::setApplicationVersion(wuxo::Version);

    // Options are answered before the window system is touched, so that
    // --help and --version work on a console without a display. A start
    // without any, as from the launcher, makes no second application object.
    std::optional<QString> zuSehen;
    if (argc > 1) {
        QCoreApplication befehlszeile(argc, argv);
        wuxo::LadeSprache();
        zuSehen = wuxo::BeantworteBefehlszeile(befehlszeile);
    }

    wuxo::Anwendung anwendung(argc, argv);
    // Taken from here on, so that a logout or `kill` during the start waits
    // for the window and then ends the game as closing it does.
    wuxo::Endesignale endesignale;
    // Links the running window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName("io.github.wuxo.wuxo");
    wuxo::LadeSprache();

    wuxo::Hauptfenster fenster;
    // What the player did to the window just before (moved or resized it)
    // may still wait in the window system's queue; it counts for what is
    // kept.
    QObject::connect(&endesignale, &wuxo::Endesignale::Empfangen, &fenster, wuxo::Abgesichert([&fenster] {
                         QGuiApplication::sync();
                         fenster.close();
                     }));
    // Help and About carry the main window's icon, drawn only once.
    QApplication::setWindowIcon(fenster.windowIcon());
    fenster.show();
    if (zuSehen)
        fenster.SieheAn(*zuSehen);
    return anwendung.exec();
}
