// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Fensterlage.h"

#include "game/Spielzustand.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace wuxo {
namespace {

// A copy's step aside, about a title bar's height.
constexpr int SchrittTwips = 450;

// Qt's record opens with its mark, its version, the outer rectangle and the
// rectangle of the unmaximized window, in a layout kept since Qt 4 so that
// every older record still restores. Only a record that is whole up to the
// fields of its version is used: QWidget::restoreGeometry reads a cut-off
// one as zeros.
std::optional<QRect> Rahmen(const QByteArray& gespeichert)
{
    QDataStream daten(gespeichert);
    daten.setVersion(QDataStream::Qt_4_0);
    quint32 kennung = 0;
    quint16 version = 0;
    quint16 unterversion = 0;
    daten >> kennung >> version >> unterversion;
    if (daten.status() != QDataStream::Ok || kennung != 0x1D9D0CB || version < 1 || version > 3)
        return std::nullopt;
    QRect rahmen;
    QRect normal;
    qint32 bildschirm = 0;
    quint8 maximiert = 0;
    quint8 vollbild = 0;
    qint32 bildschirmbreite = 0;
    QRect innen;
    daten >> rahmen >> normal >> bildschirm >> maximiert >> vollbild;
    if (version > 1)
        daten >> bildschirmbreite;
    if (version > 2)
        daten >> innen;
    if (daten.status() != QDataStream::Ok || !rahmen.isValid() || !normal.isValid())
        return std::nullopt;
    return rahmen;
}

bool AufEinemBildschirm(QPoint punkt)
{
    const auto bildschirme = QGuiApplication::screens();
    return std::any_of(bildschirme.begin(), bildschirme.end(),
                       [punkt](const QScreen* bildschirm) { return bildschirm->availableGeometry().contains(punkt); });
}

// The start of a step of `schritt` from `von` for something `laenge` long
// that is to stay between `anfang` and `ende`: forwards while it fits, else
// backwards, and never before `anfang`.
int Geschoben(int von, int schritt, int laenge, int anfang, int ende)
{
    const int vor = von + schritt;
    return vor + laenge <= ende ? vor : std::max(anfang, von - schritt);
}

} // namespace

bool StelleFensterlageWiederHer(QWidget& fenster, const QByteArray& gespeichert)
{
    const std::optional<QRect> rahmen = Rahmen(gespeichert);
    return rahmen && AufEinemBildschirm(rahmen->center()) && fenster.restoreGeometry(gespeichert);
}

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
