// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace wuxo {

// One rank of the list. The score is kept as the text the player sees and the
// store holds, so a hand-edited "12 Meter" survives; it ranks by the number it
// begins with.
struct Eintrag {
    QString Name;
    QString Laenge = QStringLiteral("0");
    // The file name of the game's replay, if it has one.
    QString Aufzeichnung = {};

    bool operator==(const Eintrag&) const = default;
};

// The five best results, best first. A new list is the cleared one: five
// empty names with the score "0".
class Bestenliste {
public:
    static constexpr std::size_t Raenge = 5;
    using Eintraege = std::array<Eintrag, Raenge>;

    Bestenliste() = default;
    explicit Bestenliste(const Eintraege& eintraege);

    const Eintrag& operator[](std::size_t zeile) const { return eintraege[zeile]; }
    bool operator==(const Bestenliste&) const = default;

    // Places the score on the first row it beats, with an empty name, and
    // moves the rows below down by one; the former last row is dropped. Only
    // a strictly greater score passes an entry: the older result keeps the
    // higher rank. Returns the row, or nothing when the score beats none.
    std::optional<std::size_t> TrageEin(std::uint64_t punkte);

    void Benenne(std::size_t zeile, const QString& name);
    void VerknuepfeAufzeichnung(std::size_t zeile, const QString& datei);
    // The replays the entries name.
    QStringList Aufzeichnungen() const;

    // Best first; rows of equal length keep their order. A list edited by
    // hand may come in any order, and ranking needs the best at the top.
    void Sortiere();

private:
    Eintraege eintraege;
};

} // namespace wuxo
