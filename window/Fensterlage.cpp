// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Fensterlage.h"

#include "game/Spielzustand.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <optional>

namespace wuxo {
namespace {

// A copy's step aside, about a title bar's height.
constexpr int SchrittTwips = 450;

// What a record of QWidget::saveGeometry says. Its edges are kept as they
// were written: a damaged or hostile record may hold any number there, and
// QRect's width of such edges does not fit an int.
struct Kanten {
    qint32 Links = 0;
    qint32 Oben = 0;
    qint32 Rechts = 0;
    qint32 Unten = 0;

    [[nodiscard]] bool Gueltig() const { return Links <= Rechts && Oben <= Unten; }
    [[nodiscard]] QPoint Mitte() const
    {
        return {int((qint64(Links) + Rechts) / 2), int((qint64(Oben) + Unten) / 2)};
    }
};

QDataStream& operator>>(QDataStream& daten, Kanten& kanten)
{
    return daten >> kanten.Links >> kanten.Oben >> kanten.Rechts >> kanten.Unten;
}

struct Aufzeichnung {
    Kanten Rahmen;  // the window with its frame
    Kanten Innen;   // the client area of the window when it is neither maximized nor full screen
    bool Maximiert = false;
    bool Vollbild = false;
    // The frame around the client area, where the record tells it.
    QMargins Rand;
};

// Qt's record opens with its mark, its version, the outer rectangle and the
// client area of the unmaximized window, in a layout kept since Qt 4 so that
// every older record still restores; since version 3 the client area of the
// window as it was follows. Only a record that is whole up to the fields of
// its version is used: QWidget::restoreGeometry reads a cut-off one as zeros.
std::optional<Aufzeichnung> Lies(const QByteArray& gespeichert)
{
    QDataStream daten(gespeichert);
    daten.setVersion(QDataStream::Qt_4_0);
    quint32 kennung = 0;
    quint16 version = 0;
    quint16 unterversion = 0;
    daten >> kennung >> version >> unterversion;
    if (daten.status() != QDataStream::Ok || kennung != 0x1D9D0CB || version < 1 || version > 3)
        return std::nullopt;
    Aufzeichnung aufzeichnung;
    qint32 bildschirm = 0;
    quint8 maximiert = 0;
    quint8 vollbild = 0;
    qint32 bildschirmbreite = 0;
    Kanten innen;
    daten >> aufzeichnung.Rahmen >> aufzeichnung.Innen >> bildschirm >> maximiert >> vollbild;
    if (version > 1)
        daten >> bildschirmbreite;
    if (version > 2)
        daten >> innen;
    if (daten.status() != QDataStream::Ok || !aufzeichnung.Rahmen.Gueltig() || !aufzeichnung.Innen.Gueltig())
        return std::nullopt;
    aufzeichnung.Maximiert = maximiert != 0;
    aufzeichnung.Vollbild = vollbild != 0;
    // The frame of a maximized window is not the one of the window it
    // becomes again.
    if (version > 2 && innen.Gueltig() && !aufzeichnung.Maximiert && !aufzeichnung.Vollbild) {
        aufzeichnung.Innen = innen;
        const Kanten& rahmen = aufzeichnung.Rahmen;
        const auto rand = [](qint64 innen, qint64 aussen) {
            return int(std::clamp<qint64>(innen - aussen, 0, INT_MAX / 4));
        };
        aufzeichnung.Rand = {rand(innen.Links, rahmen.Links), rand(innen.Oben, rahmen.Oben),
                             rand(rahmen.Rechts, innen.Rechts), rand(rahmen.Unten, innen.Unten)};
    }
    return aufzeichnung;
}

// The start of a step of `schritt` from `von` for something `laenge` long
// that is to stay between `anfang` and `ende`: forwards while it fits, else
// backwards, and never before `anfang`.
int Geschoben(int von, int schritt, int laenge, int anfang, int ende)
{
    const int vor = von + schritt;
    return vor + laenge <= ende ? vor : std::max(anfang, von - schritt);
}

// The free area, without panels and docks, of the screen that holds `punkt`
// there.
std::optional<QRect> FreierPlatzUm(QPoint punkt)
{
    for (const QScreen* bildschirm : QGuiApplication::screens()) {
        if (bildschirm->availableGeometry().contains(punkt))
            return bildschirm->availableGeometry();
    }
    return std::nullopt;
}

// Where the free area `platz` takes a stretch recorded from `anfang` to
// `ende` with `vor` and `nach` of frame on either side: no longer than the
// area, and inside it.
struct Strecke {
    int Anfang;
    int Laenge;
};
Strecke Eingepasst(qint64 anfang, qint64 ende, qint64 vor, qint64 nach, qint64 platzAnfang, qint64 platzLaenge)
{
    // A frame that takes more than a quarter of the screen is not a frame.
    vor = std::min(vor, platzLaenge / 8);
    nach = std::min(nach, platzLaenge / 8);
    const qint64 laenge = std::clamp<qint64>(ende - anfang + 1, 1, platzLaenge - vor - nach);
    const qint64 aussen =
        std::clamp<qint64>(anfang - vor, platzAnfang, platzAnfang + platzLaenge - (vor + laenge + nach));
    return {int(aussen + vor), int(laenge)};
}

} // namespace

bool StelleFensterlageWiederHer(QWidget& fenster, const QByteArray& gespeichert)
{
    const std::optional<Aufzeichnung> aufzeichnung = Lies(gespeichert);
    if (!aufzeichnung)
        return false;
    const std::optional<QRect> platz = FreierPlatzUm(aufzeichnung->Rahmen.Mitte());
    if (!platz)
        return false;
    const Kanten& innen = aufzeichnung->Innen;
    const QMargins& rand = aufzeichnung->Rand;
    const Strecke waagrecht =
        Eingepasst(innen.Links, innen.Rechts, rand.left(), rand.right(), platz->left(), platz->width());
    const Strecke senkrecht =
        Eingepasst(innen.Oben, innen.Unten, rand.top(), rand.bottom(), platz->top(), platz->height());
    fenster.setGeometry(waagrecht.Anfang, senkrecht.Anfang, waagrecht.Laenge, senkrecht.Laenge);
    // The window keeps the place and size it comes back to when it is no
    // longer maximized.
    Qt::WindowStates zustand = fenster.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen);
    zustand.setFlag(Qt::WindowMaximized, aufzeichnung->Maximiert);
    zustand.setFlag(Qt::WindowFullScreen, aufzeichnung->Vollbild);
    fenster.setWindowState(zustand);
    return true;
}

QRect Bildschirmgerecht(const QRect& platz, QSize brett, int daneben)
{
    if (platz.isEmpty() || brett.isEmpty())
        return {};
    const double breiteJeHoehe = static_cast<double>(brett.width()) / brett.height();
    int brettHoehe = std::max(1, platz.height() * 2 / 3 - daneben);
    int brettBreite = static_cast<int>(brettHoehe * breiteJeHoehe + 0.5);
    if (const int hoechstens = std::max(1, platz.width() * 9 / 10); brettBreite > hoechstens) {
        brettBreite = hoechstens;
        brettHoehe = std::max(1, static_cast<int>(brettBreite / breiteJeHoehe + 0.5));
    }
    QRect lage(0, 0, brettBreite, brettHoehe + daneben);
    lage.moveCenter(platz.center());
    return lage;
}

void OeffneBildschirmgerecht(QWidget& fenster, QSize brett, int daneben)
{
    const QScreen* bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect lage = Bildschirmgerecht(bildschirm->availableGeometry(), brett, daneben);
    if (lage.isEmpty())
        return;
    // The client area is centred: a window manager's frame then reaches into
    // the sixth of the height left free above and below it.
    fenster.resize(lage.size());
    fenster.move(lage.topLeft());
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
