// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Bestenlistenspeicher.h"

#include <QStringList>

namespace wuxo {
namespace {

const QString Gruppe = QStringLiteral("HitListe");

// A value edited by hand as "Müller, Hans" comes back as a list of two; the
// list is text to the player all the same.
QString Textwert(const QVariant& wert)
{
    return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(QStringLiteral(", ")) : wert.toString();
}

QString Schluessel(const char* wort, std::size_t zeile)
{
    return QLatin1String(wort) + QString::number(zeile + 1);
}

Bestenliste ListeAus(const QVariantMap& werte)
{
    Bestenliste::Eintraege eintraege;
    for (std::size_t zeile = 0; zeile < eintraege.size(); ++zeile) {
        eintraege[zeile].Name = Textwert(werte.value(Schluessel("Name", zeile), QString()));
        eintraege[zeile].Laenge = Textwert(werte.value(Schluessel("Score", zeile), QStringLiteral("0")));
    }
    Bestenliste liste(eintraege);
    liste.Sortiere();
    return liste;
}

void SchreibeListe(const Bestenliste& liste, QVariantMap& werte)
{
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        werte.insert(Schluessel("Name", zeile), liste[zeile].Name);
        werte.insert(Schluessel("Score", zeile), liste[zeile].Laenge);
    }
}

} // namespace

QString Bestenlistenspeicher::Datei()
{
    return Einstellungsdatei::Pfad();
}

Bestenlistenspeicher::Gelesen Bestenlistenspeicher::Lies()
{
    const auto gruppe = Einstellungsdatei::Lies(Gruppe);
    if (gruppe.Fehler)
        return {Bestenliste(), gruppe.Fehler};
    return {ListeAus(gruppe.Werte), std::nullopt};
}

std::optional<Speicherfehler> Bestenlistenspeicher::Speichere(const std::function<void(Bestenliste&)>& aendere)
{
    return Einstellungsdatei::Aendere(Gruppe, [&aendere](QVariantMap& werte) {
        const Bestenliste vorher = ListeAus(werte);
        Bestenliste liste = vorher;
        aendere(liste);
        // An unchanged list leaves the file as the player wrote it.
        if (liste != vorher)
            SchreibeListe(liste, werte);
    });
}

std::optional<Speicherfehler> Bestenlistenspeicher::Loesche()
{
    return Einstellungsdatei::Aendere(Gruppe, [](QVariantMap& werte) { werte.clear(); });
}

} // namespace wuxo
