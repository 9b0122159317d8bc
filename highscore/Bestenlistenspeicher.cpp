// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Bestenlistenspeicher.h"

#include "highscore/Aufzeichnungsablage.h"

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
        // A name that is no replay of ours is never followed.
        const QString aufzeichnung = Textwert(werte.value(Schluessel("Replay", zeile)));
        if (Aufzeichnungsablage::IstName(aufzeichnung))
            eintraege[zeile].Aufzeichnung = aufzeichnung;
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
        if (liste[zeile].Aufzeichnung.isEmpty())
            werte.remove(Schluessel("Replay", zeile));
        else
            werte.insert(Schluessel("Replay", zeile), liste[zeile].Aufzeichnung);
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

// The replays go with their entries: one that falls off the list is removed
// once the list without it is saved, and a new one when the list with it
// cannot be saved.
std::optional<Speicherfehler> Bestenlistenspeicher::Speichere(const std::function<void(Bestenliste&)>& aendere)
{
    QStringList vorherige;
    QStringList jetzige;
    const auto fehler = Einstellungsdatei::Aendere(Gruppe, [&](QVariantMap& werte) {
        const Bestenliste vorher = ListeAus(werte);
        // Under the list's lock no other copy is saving a replay: whatever
        // the stored list does not name was left by a copy killed meanwhile.
        Aufzeichnungsablage::RaeumeAuf(vorher.Aufzeichnungen());
        Bestenliste liste = vorher;
        aendere(liste);
        vorherige = vorher.Aufzeichnungen();
        jetzige = liste.Aufzeichnungen();
        // An unchanged list leaves the file as the player wrote it.
        if (liste != vorher)
            SchreibeListe(liste, werte);
    });
    const QStringList& bleibende = fehler ? vorherige : jetzige;
    const QStringList& gegangene = fehler ? jetzige : vorherige;
    QStringList entfernen;
    for (const QString& datei : gegangene)
        if (!bleibende.contains(datei))
            entfernen.append(datei);
    Aufzeichnungsablage::Entferne(entfernen);
    return fehler;
}

std::optional<Speicherfehler> Bestenlistenspeicher::Loesche()
{
    QStringList vorherige;
    const auto fehler = Einstellungsdatei::Aendere(Gruppe, [&vorherige](QVariantMap& werte) {
        vorherige = ListeAus(werte).Aufzeichnungen();
        werte.clear();
    });
    if (!fehler)
        Aufzeichnungsablage::Entferne(vorherige);
    return fehler;
}

} // namespace wuxo
