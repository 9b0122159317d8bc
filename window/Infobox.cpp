// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Infobox.h"

#include "window/Version.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wuxo {

namespace {

// In device-independent pixels; the screen's scale is applied when the pixmap is made.
constexpr int Bildgroesse = 64;

} // namespace

Infobox::Infobox(const QString& Titel, const QIcon& Symbol, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(tr("Info über %1").arg(Titel));

    // Widgets and inner layouts are made without a parent; the dialog takes them over once they
    // hang in its outermost layout.
    auto* bild = new QLabel;
    // A picture has no text of its own, so a screen reader needs this name.
    bild->setAccessibleName(tr("Programmsymbol: der Kopf der Schlange"));
    // Drawn for the screen's pixels, so the head stays sharp at any scale.
    bild->setPixmap(Symbol.pixmap(QSize(Bildgroesse, Bildgroesse), devicePixelRatio()));
    bild->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(Titel);
    QFont gross = name->font();
    // Relative to the label's own font, so the title grows with the desktop's setting: 10 points
    // become 16.
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    name->setFont(gross);

    auto* texte = new QVBoxLayout;
    texte->setSpacing(6);
    texte->addWidget(name);
    texte->addWidget(new QLabel(QStringLiteral("Developed for 32 Bit by: Quendral")));
    texte->addWidget(new QLabel(tr("Version %1").arg(QLatin1String(Version))));
    texte->addSpacing(6);
    texte->addWidget(new QLabel(tr("Freie Software unter der GNU General Public License, Version 3 oder neuer")));
    texte->addWidget(new QLabel(tr("Bilder, Klänge und Hilfe unter CC BY-SA 4.0")));
    const QString adresse = QLatin1String(Quelltextadresse);
    // The inner %1 stands twice, so one argument fills both the link's target and its visible
    // text.
    auto* quelle = new QLabel(tr("Quelltext: %1").arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(adresse)));
    quelle->setTextFormat(Qt::RichText);
    // Without this a click would only emit linkActivated(), to which nothing is connected here.
    quelle->setOpenExternalLinks(true);
    texte->addWidget(quelle);
    // Takes up spare height, so the lines stay together at the top beside the icon.
    texte->addStretch();

    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addSpacing(20);
    oben->addLayout(texte, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(18);
    layout->addLayout(oben);
    layout->addWidget(knoepfe);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and longer
    // translations or larger fonts still fit.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace wuxo
