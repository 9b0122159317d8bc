// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Bestenliste.h"

#include "game/Spielzustand.h"
#include "highscore/Zahlwert.h"

#include <algorithm>

namespace wuxo {

// Ranks scores in a fixed array of rows, comparing the numbers Zahlwert reads from their texts.
// The constructor keeps the given order, so unsorted rows need Sortiere before TrageEin.
Bestenliste::Bestenliste(const Eintraege& eintraege)
    : eintraege(eintraege)
{
}

std::optional<std::size_t> Bestenliste::TrageEin(std::uint64_t punkte)
{
    // With 50, 40, 30, 20, 10, a score of 30 stops at the 20 and takes row 3.
    const auto platz = std::find_if(eintraege.begin(), eintraege.end(),
                                    [punkte](const Eintrag& eintrag) { return Zahlwert(eintrag.Laenge) < punkte; });
    if (platz == eintraege.end())
        return std::nullopt;
    // Copies from the back because the ranges overlap; for the last row nothing moves.
    std::move_backward(platz, eintraege.end() - 1, eintraege.end());
    *platz = Eintrag{QString(), QString::fromStdString(Laengentext(punkte))};
    return static_cast<std::size_t>(platz - eintraege.begin());
}

// The row is not checked and must be below Raenge.
void Bestenliste::Benenne(std::size_t zeile, const QString& name)
{
    eintraege[zeile].Name = name;
}

void Bestenliste::VerknuepfeAufzeichnung(std::size_t zeile, const QString& datei)
{
    eintraege[zeile].Aufzeichnung = datei;
}

QStringList Bestenliste::Aufzeichnungen() const
{
    QStringList dateien;
    for (const Eintrag& eintrag : eintraege)
        if (!eintrag.Aufzeichnung.isEmpty())
            dateien.append(eintrag.Aufzeichnung);
    return dateien;
}

void Bestenliste::Sortiere()
{
    // Compares numbers, since as text "9" would rank above "10".
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const Eintrag& oben, const Eintrag& unten) {
        return Zahlwert(oben.Laenge) > Zahlwert(unten.Laenge);
    });
}

} // namespace wuxo
