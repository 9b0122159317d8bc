// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Statuszeile.h"

#include "game/Spielzustand.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace wuxo {
namespace {

// Only the choice of plural form needs the count; beyond what an int holds
// every language uses its plural anyway.
int Anzahl(std::uint64_t laenge)
{
    return static_cast<int>(std::min<std::uint64_t>(laenge, INT_MAX));
}

QString Text(std::uint64_t laenge)
{
    return QString::fromStdString(Laengentext(laenge));
}

} // namespace

Statuszeile::Statuszeile(QWidget* eltern)
    : QLabel(eltern)
{
    setObjectName(QStringLiteral("Statuszeile"));
    setTextFormat(Qt::PlainText);
    Erneuere();
}

void Statuszeile::SetzeStufe(const QString& neu)
{
    stufe = neu;
    Erneuere();
}

void Statuszeile::SetzeLaenge(std::uint64_t neu)
{
    laenge = neu;
    Erneuere();
}

void Statuszeile::SetzeBeste(std::uint64_t neu)
{
    beste = neu;
    Erneuere();
}

void Statuszeile::SetzeHinweis(const QString& neu)
{
    hinweis = neu;
    Erneuere();
}

void Statuszeile::Erneuere()
{
    QStringList teile;
    if (!hinweis.isEmpty())
        teile.append(hinweis);
    if (!stufe.isEmpty())
        teile.append(stufe);
    teile.append(tr("%1 Meter lang", "status: length", Anzahl(laenge)).arg(Text(laenge)));
    if (beste > 0)
        teile.append(tr("Bestenliste: %1 Meter", "status: best length on the list", Anzahl(beste)).arg(Text(beste)));
    setText(teile.join(QStringLiteral("  ·  ")));
}

} // namespace wuxo
