// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Spielfeldzugang.h"

#include "render/Spielfeldansicht.h"

namespace wuxo {

// Presents the board to assistive tools as a canvas that also carries a number. Qt hands the
// factory a class name and an object, and the resulting interface gives out its value side through
// interface_cast. The value methods read the board's game state afresh at each call, so no copy
// here can go stale.
Spielfeldzugang::Spielfeldzugang(Spielfeldansicht* brett)
    : QAccessibleWidget(brett, QAccessible::Canvas)
{
}

QAccessibleInterface* Spielfeldzugang::Fabrik(const QString& klasse, QObject* objekt)
{
    // Null tells Qt that this factory does not serve the class.
    if (klasse != QLatin1String(Spielfeldansicht::staticMetaObject.className()))
        return nullptr;
    return new Spielfeldzugang(static_cast<Spielfeldansicht*>(objekt));
}

void* Spielfeldzugang::interface_cast(QAccessible::InterfaceType art)
{
    // The cast moves the pointer to the second base class; returned as plain `this`, it would
    // point at the wrong part of the object.
    if (art == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

const Spielfeldansicht& Spielfeldzugang::Brett() const
{
    return *static_cast<const Spielfeldansicht*>(widget());
}

QVariant Spielfeldzugang::currentValue() const
{
    return QVariant::fromValue<qulonglong>(Brett().Zustand().Laenge);
}

// A snake never grows longer than the board has cells.
QVariant Spielfeldzugang::maximumValue() const
{
    const Spielzustand& zustand = Brett().Zustand();
    return QVariant::fromValue<qulonglong>(qulonglong(zustand.AnzahlSpalten) * qulonglong(zustand.AnzahlZeilen));
}

QVariant Spielfeldzugang::minimumValue() const
{
    return QVariant::fromValue<qulonglong>(0);
}

QVariant Spielfeldzugang::minimumStepSize() const
{
    return QVariant::fromValue<qulonglong>(1);
}

} // namespace wuxo
