// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Initext.h"

#include <QSettings>
#include <QTemporaryFile>

namespace wuxo {

std::optional<QVariantMap> LiesIni(const QByteArray& text)
{
    // Each text gets a file of a new name: Qt keeps what it read of a file
    // and would take a same-sized text of the same second for the old one.
    QTemporaryFile datei;
    if (!datei.open() || datei.write(text) != text.size() || !datei.flush())
        return std::nullopt;
    const QSettings ini(datei.fileName(), QSettings::IniFormat);
    if (ini.status() == QSettings::AccessError)
        return std::nullopt;
    // A damaged text gives what could be made of it, as it always did.
    QVariantMap werte;
    for (const QString& schluessel : ini.allKeys())
        werte.insert(schluessel, ini.value(schluessel));
    return werte;
}

std::optional<QByteArray> SchreibeIni(const QVariantMap& werte)
{
    QTemporaryFile datei;
    if (!datei.open())
        return std::nullopt;
    {
        QSettings ini(datei.fileName(), QSettings::IniFormat);
        for (auto wert = werte.cbegin(); wert != werte.cend(); ++wert)
            ini.setValue(wert.key(), wert.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return std::nullopt;
    }
    // Qt has replaced the file under the name; read what the name holds now.
    QFile geschrieben(datei.fileName());
    if (!geschrieben.open(QIODevice::ReadOnly))
        return std::nullopt;
    return geschrieben.readAll();
}

} // namespace wuxo
