// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Einstellungen.h"

#include "system/Einstellungsdatei.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace wuxo {
namespace {

const QString Gruppe = QStringLiteral("Einstellungen");
const QString SchluesselStufe = QStringLiteral("Spielstaerke");
const QString SchluesselSound = QStringLiteral("Sound");
const QString SchluesselFenster = QStringLiteral("Fenster");
// One entry a direction, named after it.
const std::array<std::pair<QString, Tastenbelegung::Richtung>, Tastenbelegung::Richtungen> SchluesselTasten{{
    {QStringLiteral("TastenLinks"), Tastenbelegung::Links},
    {QStringLiteral("TastenOben"), Tastenbelegung::Oben},
    {QStringLiteral("TastenRechts"), Tastenbelegung::Rechts},
    {QStringLiteral("TastenUnten"), Tastenbelegung::Unten},
}};

// The levels by the names they are stored under, which stay whatever the
// menu calls them.
const std::array<std::pair<QString, const Spielstaerke*>, 3> Stufen{{
    {QStringLiteral("Anfaenger"), &Anfaenger},
    {QStringLiteral("Fortgeschrittener"), &Fortgeschrittener},
    {QStringLiteral("Profi"), &Profi},
}};

QVariantMap LiesGruppe()
{
    return Einstellungsdatei::Lies(Gruppe).Werte;
}

// A settings file that cannot be written costs the game its memory, nothing
// more: no word to the player.
void Schreibe(const QString& schluessel, const QVariant& wert)
{
    std::ignore = Einstellungsdatei::Aendere(Gruppe, [&](QVariantMap& werte) { werte.insert(schluessel, wert); });
}

} // namespace

Einstellungen Einstellungen::Lies()
{
    const QVariantMap werte = LiesGruppe();
    Einstellungen gelesen;
    const QString stufe = werte.value(SchluesselStufe).toString();
    for (const auto& [name, werteDerStufe] : Stufen)
        if (name == stufe)
            gelesen.stufe = werteDerStufe;
    // Only the two words the program writes: anything else is no answer.
    const QString sound = werte.value(SchluesselSound).toString();
    if (sound == QLatin1String("true") || sound == QLatin1String("false"))
        gelesen.sound = sound == QLatin1String("true");
    gelesen.fenster = werte.value(SchluesselFenster).toByteArray();
    if (std::any_of(SchluesselTasten.begin(), SchluesselTasten.end(),
                    [&werte](const auto& eintrag) { return werte.contains(eintrag.first); })) {
        gelesen.tasten = Tastenbelegung{};
        for (const auto& [schluessel, richtung] : SchluesselTasten)
            gelesen.tasten.LiesText(richtung, werte.value(schluessel).toString());
    }
    return gelesen;
}

void Einstellungen::MerkeStufe(const Spielstaerke& stufe)
{
    for (const auto& [name, werteDerStufe] : Stufen)
        if (werteDerStufe == &stufe)
            Schreibe(SchluesselStufe, name);
}

void Einstellungen::MerkeSound(bool an)
{
    Schreibe(SchluesselSound, an ? QStringLiteral("true") : QStringLiteral("false"));
}

void Einstellungen::MerkeTasten(const Tastenbelegung& tasten)
{
    std::ignore = Einstellungsdatei::Aendere(Gruppe, [&](QVariantMap& werte) {
        for (const auto& [schluessel, richtung] : SchluesselTasten)
            werte.insert(schluessel, tasten.Text(richtung));
    });
}

void Einstellungen::MerkeFenster(const QByteArray& geometrie)
{
    Schreibe(SchluesselFenster, geometrie);
}

} // namespace wuxo
