// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Anwendung.h"
#include "window/Hauptfenster.h"
#include "window/Version.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    wuxo::Anwendung anwendung(argc, argv);
    QApplication::setApplicationName(wuxo::Anwendungstitel);
    QApplication::setApplicationVersion(wuxo::Version);
    // Links the running window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName("io.github.wuxo.Wuxo");

    // The game speaks German whatever the desktop's language, Qt's own texts
    // (the buttons of a question, a text box's context menu) included. Without
    // the translations installed they stay in English; nothing else changes.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    wuxo::Hauptfenster fenster;
    // Help and About carry the main window's icon, drawn only once.
    QApplication::setWindowIcon(fenster.windowIcon());
    fenster.show();
    return anwendung.exec();
}
