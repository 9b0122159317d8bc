// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/HitlisteIni.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace wuxo {
namespace {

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

bool IstRegulaerOderNeu(const QString& datei)
{
    const QFileInfo info(datei);
    return !info.exists() || info.isFile();
}

std::unique_ptr<QSettings> Oeffne(const QString& datei)
{
    auto speicher = std::make_unique<QSettings>(datei, QSettings::IniFormat);
    speicher->beginGroup(QStringLiteral("HitListe"));
    return speicher;
}

} // namespace

QString HitlisteIni::Datei()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Wuxo/Wuxo.conf");
}

Bestenliste HitlisteIni::GetIni()
{
    gelesen = false;
    const QString datei = Datei();
    if (!IstRegulaerOderNeu(datei))
        return {};
    const auto speicher = Oeffne(datei);
    if (speicher->status() == QSettings::AccessError)
        return {};
    gelesen = true;
    Bestenliste::Eintraege eintraege;
    for (std::size_t zeile = 0; zeile < eintraege.size(); ++zeile) {
        eintraege[zeile].Name = Textwert(speicher->value(Schluessel("Name", zeile), QString()));
        eintraege[zeile].Laenge = Textwert(speicher->value(Schluessel("Score", zeile), QStringLiteral("0")));
    }
    return Bestenliste(eintraege);
}

bool HitlisteIni::SaveIni(const Bestenliste& liste) const
{
    const QString datei = Datei();
    if (!gelesen || !IstRegulaerOderNeu(datei))
        return false;
    const auto speicher = Oeffne(datei);
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        speicher->setValue(Schluessel("Name", zeile), liste[zeile].Name);
        speicher->setValue(Schluessel("Score", zeile), liste[zeile].Laenge);
    }
    speicher->sync();
    // A damaged file reports a format error on reading but is rewritten
    // whole; only failing to write loses the list.
    return speicher->status() != QSettings::AccessError;
}

void HitlisteIni::KillIni() const
{
    const QString datei = Datei();
    if (IstRegulaerOderNeu(datei))
        Oeffne(datei)->remove(QString());
}

} // namespace wuxo
