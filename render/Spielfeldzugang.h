// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace wuxo {

class Spielfeldansicht;

// The board as assistive tools see it: a drawing whose value is the snake's
// length, so that a screen reader that follows the focus hears the score
// change with every meal. Name and description are the widget's own.
class Spielfeldzugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Spielfeldzugang(Spielfeldansicht* brett);

    // Qt asks this for every object that wants an accessible interface.
    static QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt);

    void* interface_cast(QAccessible::InterfaceType art) override;

    QVariant currentValue() const override;
    // The length is the game's to set, never the reader's.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const Spielfeldansicht& Brett() const;
};

} // namespace wuxo
