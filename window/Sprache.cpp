// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Sprache.h"

#include "system/AppPfad.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace wuxo {

Sprache SpracheFuer(const QStringList& Wunschsprachen)
{
    if (Wunschsprachen.isEmpty())
        return Sprache::Deutsch;
    for (const QString& name : Wunschsprachen) {
        switch (QLocale(name).language()) {
        case QLocale::C:
        case QLocale::German: return Sprache::Deutsch;
        case QLocale::English: return Sprache::Englisch;
        default: break;
        }
    }
    return Sprache::Englisch;
}

namespace {

void Installiere(const QString& Datei)
{
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (uebersetzung->load(Datei))
        QCoreApplication::installTranslator(uebersetzung);
    else
        delete uebersetzung;
}

} // namespace

void LadeSprache()
{
    const QString qtOrdner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    switch (SpracheFuer(QLocale::system().uiLanguages())) {
    case Sprache::Deutsch:
        // The game's texts are German already; Qt's own (the buttons of a
        // question, a text box's context menu, the names of keys) come from
        // Qt's translations when they are installed and stay English without.
        Installiere(qtOrdner + QStringLiteral("/qtbase_de.qm"));
        break;
    case Sprache::Englisch:
        // Qt's own texts are English to begin with.
        Installiere(AppDatei(QStringLiteral("wuxo_en.qm")));
        break;
    }
}

} // namespace wuxo
