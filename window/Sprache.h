// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace wuxo {

// The languages the game speaks. German is its own; everything the player
// sees is written in German and translated from there.
enum class Sprache { Deutsch, Englisch };

// The language for a desktop whose preferred languages are `Wunschsprachen`
// (BCP 47 names, most wanted first, as QLocale::uiLanguages gives them): the
// first one the game speaks; "C" and "POSIX", which say nothing about a
// language, count as the game's own, and so does an empty list. A desktop
// that names only languages the game does not speak gets English, the one
// most players read after their own.
Sprache SpracheFuer(const QStringList& Wunschsprachen);

// Makes the program speak the desktop's language from here on: the game's
// texts, its help page and Qt's own buttons and menus alike. The translations
// stay installed for the rest of the run.
void LadeSprache();

} // namespace wuxo
