// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/Tastenbelegung.h"

#include <QDialog>
#include <QMap>

#include <array>

class QLabel;

namespace wuxo {

class Tastenfeld;

// The dialog in which the player chooses up to two keys for each direction,
// or one of the usual sets. A key the game needs for something else is
// refused, with the reason shown under the fields and given to a screen
// reader with the field.
class Tastenwahl : public QDialog {
    Q_OBJECT

public:
    // `vergeben` names, for each key a command of the window uses on its
    // own, that command.
    Tastenwahl(const Tastenbelegung& belegung, const QMap<int, QString>& vergeben, QWidget* eltern = nullptr);

    [[nodiscard]] const Tastenbelegung& Belegung() const { return belegung; }

private:
    void Nimm(Tastenbelegung::Richtung richtung, std::size_t platz, int taste, bool ziffernblock);
    [[nodiscard]] QString Einwand(Tastenbelegung::Richtung richtung, std::size_t platz, int taste,
                                  bool ziffernblock) const;
    void Uebernimm(const Tastenbelegung& neu);
    void Melde(Tastenfeld* feld, const QString& grund);

    Tastenbelegung belegung;
    QMap<int, QString> vergeben;
    std::array<std::array<Tastenfeld*, Tastenbelegung::TastenJeRichtung>, Tastenbelegung::Richtungen> felder{};
    QLabel* meldung;
};

} // namespace wuxo
