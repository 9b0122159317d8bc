// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Brettzugang.h"

#include "render/Spielbrett.h"

namespace wuxo {

// Presents the board to assistive technology as a canvas whose value is the snake's length, read
// from the board's state at each query.
Brettzugang::Brettzugang(Spielbrett* brett)
    : QAccessibleWidget(brett, QAccessible::Canvas)
{
}

QAccessibleInterface* Brettzugang::Fabrik(const QString& klasse, QObject* objekt)
{
    // The name match makes the static_cast below valid; nullptr leaves other classes to other
    // factories.
    if (klasse != QLatin1String(Spielbrett::staticMetaObject.className()))
        return nullptr;
    return new Brettzugang(static_cast<Spielbrett*>(objekt));
}

void* Brettzugang::interface_cast(QAccessible::InterfaceType art)
{
    // The cast precedes the conversion to void*, as the value interface may lie at another address
    // than this.
    if (art == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

const Spielbrett& Brettzugang::Brett() const
{
    // The constructor takes only a Spielbrett, so the downcast holds.
    return *static_cast<const Spielbrett*>(widget());
}

QVariant Brettzugang::currentValue() const
{
    return QVariant::fromValue<qulonglong>(Brett().Zustand().Laenge);
}

// A snake never grows longer than the board has cells.
QVariant Brettzugang::maximumValue() const
{
    const Spielzustand& zustand = Brett().Zustand();
    // Both factors are widened first, so the product is formed in 64 bits.
    return QVariant::fromValue<qulonglong>(qulonglong(zustand.AnzahlSpalten) * qulonglong(zustand.AnzahlZeilen));
}

QVariant Brettzugang::minimumValue() const
{
    return QVariant::fromValue<qulonglong>(0);
}

QVariant Brettzugang::minimumStepSize() const
{
    return QVariant::fromValue<qulonglong>(1);
}

} // namespace wuxo
