// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace wuxo {

// The keys a player chose to steer with, up to two for each direction, on
// top of the arrows and the keypad, which always steer. A key is a Qt::Key
// pressed without Ctrl, Alt or Meta; 0 marks a free place.
class Tastenbelegung {
public:
    enum Richtung : std::size_t { Links, Oben, Rechts, Unten };
    static constexpr std::size_t Richtungen = 4;
    static constexpr std::size_t TastenJeRichtung = 2;
    using Tasten = std::array<int, TastenJeRichtung>;

    static Tastenbelegung Pfeiltasten();
    static Tastenbelegung Wasd();
    static Tastenbelegung Hjkl();

    [[nodiscard]] const Tasten& Von(Richtung richtung) const { return tasten[richtung]; }
    void Setze(Richtung richtung, std::size_t platz, int taste);
    // The direction `taste` steers in, if any.
    [[nodiscard]] std::optional<Richtung> RichtungVon(int taste) const;
    // The rules' key code of the arrow for `richtung`.
    [[nodiscard]] static std::uint16_t Tastencode(Richtung richtung);

    // A direction's keys in the settings file: their portable names, such as
    // "A" or "Left", separated by a blank. Reading takes a key only if it is
    // one key without modifiers that no other place holds already.
    [[nodiscard]] QString Text(Richtung richtung) const;
    // Whether `taste` survives the trip through the settings file; a few
    // rare keys have names that do not.
    [[nodiscard]] static bool Merkbar(int taste);
    void LiesText(Richtung richtung, const QString& text);

    bool operator==(const Tastenbelegung&) const = default;

private:
    std::array<Tasten, Richtungen> tasten{};
};

// The name of a key as the player's keyboard labels it ("A", "Left" or its
// translation), for the screen.
QString Tastenname(int taste);

} // namespace wuxo
