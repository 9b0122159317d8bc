// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Tastenbelegung.h"

#include "game/Spiel.h"

#include <QKeySequence>
#include <QStringList>

namespace wuxo {
namespace {

// Keeps which key steers in which direction and turns keys into stored names and back. All state
// is one table, direction by place, where 0 is a free place. `TasteAusName` decides which names
// count: `Merkbar` asks it whether a key can be stored and `LiesText` reads with it, so the two
// agree. `Setze` writes a key without looking for duplicates, while `LiesText` drops them.
Tastenbelegung Aus(int links, int oben, int rechts, int unten)
{
    Tastenbelegung belegung;
    belegung.Setze(Tastenbelegung::Links, 0, links);
    belegung.Setze(Tastenbelegung::Oben, 0, oben);
    belegung.Setze(Tastenbelegung::Rechts, 0, rechts);
    belegung.Setze(Tastenbelegung::Unten, 0, unten);
    return belegung;
}

// One key without modifiers, named as it names itself: "Ctrl+A", "A,B" and
// names Qt does not know give nothing.
int TasteAusName(const QString& name)
{
    const QKeySequence folge = QKeySequence::fromString(name, QKeySequence::PortableText);
    // The count is tested first, since an empty name gives a sequence with no element 0 to look
    // at.
    if (folge.count() != 1 || folge[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    const int taste = folge[0].key();
    // The name must come out again exactly as it went in: "a" is read as Qt::Key_A but written
    // "A", so it gives 0.
    if (taste == Qt::Key_unknown || QKeySequence(taste).toString(QKeySequence::PortableText) != name)
        return 0;
    return taste;
}

} // namespace

Tastenbelegung Tastenbelegung::Pfeiltasten() { return Aus(Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down); }
Tastenbelegung Tastenbelegung::Wasd() { return Aus(Qt::Key_A, Qt::Key_W, Qt::Key_D, Qt::Key_S); }
Tastenbelegung Tastenbelegung::Hjkl() { return Aus(Qt::Key_H, Qt::Key_K, Qt::Key_L, Qt::Key_J); }

void Tastenbelegung::Setze(Richtung richtung, std::size_t platz, int taste)
{
    tasten.at(richtung).at(platz) = taste;
}

std::optional<Tastenbelegung::Richtung> Tastenbelegung::RichtungVon(int taste) const
{
    // Free places hold 0 as well, so without this test 0 would match the first of them.
    if (taste == 0)
        return std::nullopt;
    for (std::size_t richtung = 0; richtung < Richtungen; ++richtung)
        for (const int eigene : tasten[richtung])
            if (eigene == taste)
                return static_cast<Richtung>(richtung);
    return std::nullopt;
}

std::uint16_t Tastenbelegung::Tastencode(Richtung richtung)
{
    // Indexed by `Richtung`, so the order must stay that of the enum.
    constexpr std::array<std::uint16_t, Richtungen> codes{TastePfeilLinks, TastePfeilOben, TastePfeilRechts,
                                                          TastePfeilUnten};
    return codes.at(richtung);
}

bool Tastenbelegung::Merkbar(int taste)
{
    return taste != 0 && TasteAusName(QKeySequence(taste).toString(QKeySequence::PortableText)) == taste;
}

QString Tastenbelegung::Text(Richtung richtung) const
{
    QStringList namen;
    for (const int taste : tasten.at(richtung))
        if (taste != 0)
            namen.append(QKeySequence(taste).toString(QKeySequence::PortableText));
    return namen.join(QLatin1Char(' '));
}

void Tastenbelegung::LiesText(Richtung richtung, const QString& text)
{
    // Cleared before the search below, or the direction's own old keys would count as taken.
    tasten.at(richtung) = {};
    std::size_t platz = 0;
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int taste = TasteAusName(name);
        // A skipped name uses up no place: "A A B" gives A and B if no other direction holds them.
        if (taste == 0 || RichtungVon(taste))
            continue;
        tasten[richtung][platz] = taste;
        // Stops at a full row; a third key would be written past its end.
        if (++platz == TastenJeRichtung)
            return;
    }
}

QString Tastenname(int taste)
{
    return QKeySequence(taste).toString(QKeySequence::NativeText);
}

} // namespace wuxo
