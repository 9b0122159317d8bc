// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Fensterlage.h"

#include "game/Spielzustand.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace wuxo {
namespace {

// A copy's step aside, about a title bar's height.
constexpr int SchrittTwips = 450;

// The start of a step of `schritt` from `von` for something `laenge` long
// that is to stay between `anfang` and `ende`: forwards while it fits, else
// backwards, and never before `anfang`.
int Geschoben(int von, int schritt, int laenge, int anfang, int ende)
{
    const int vor = von + schritt;
    return vor + laenge <= ende ? vor : std::max(anfang, von - schritt);
}

} // namespace

void RueckeZurSeite(QWidget& fenster, int nummer)
{
    if (nummer <= 0 || fenster.isMaximized() || fenster.isFullScreen())
        return;
    const QRect rahmen = fenster.frameGeometry();
    const QScreen* bildschirm = QGuiApplication::screenAt(rahmen.center());
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect platz = bildschirm->availableGeometry();
    const int schritt = nummer * SchrittTwips / TwipsProPixel;
    fenster.move(Geschoben(rahmen.left(), schritt, rahmen.width(), platz.left(), platz.right() + 1),
                 Geschoben(rahmen.top(), schritt, rahmen.height(), platz.top(), platz.bottom() + 1));
}

} // namespace wuxo
