// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Tastenwahl.h"

#include "window/Tastenfeld.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wuxo {
namespace {

// The direction's name with its access key, and the direction as a reason
// names it.
struct Richtungstexte {
    QString beschriftung;
    QString wohin;
};

// `Unten` leaves the switch and is answered after it, so that every path returns a value.
Richtungstexte Texte(Tastenbelegung::Richtung richtung)
{
    switch (richtung) {
    case Tastenbelegung::Links: return {Tastenwahl::tr("&Links:"), Tastenwahl::tr("nach links")};
    case Tastenbelegung::Oben: return {Tastenwahl::tr("&Oben:"), Tastenwahl::tr("nach oben")};
    case Tastenbelegung::Rechts: return {Tastenwahl::tr("&Rechts:"), Tastenwahl::tr("nach rechts")};
    case Tastenbelegung::Unten: break;
    }
    return {Tastenwahl::tr("&Unten:"), Tastenwahl::tr("nach unten")};
}

// Reads the arrow from the first place of the arrow preset, which keeps the pairing of arrow and
// direction in one spot.
int Pfeil(Tastenbelegung::Richtung richtung)
{
    return Tastenbelegung::Pfeiltasten().Von(richtung)[0];
}

bool IstPfeil(int taste)
{
    return taste == Qt::Key_Left || taste == Qt::Key_Up || taste == Qt::Key_Right || taste == Qt::Key_Down;
}

} // namespace

// Builds the dialog around its own copy of `anfang`. Each field reports to `Nimm` with its
// direction and place, each preset button goes to `Uebernimm`, and both keep `belegung` and the
// fields in step. `vergeben` maps a key that is taken elsewhere to the text that names its owner
// in an objection.
Tastenwahl::Tastenwahl(const Tastenbelegung& anfang, const QMap<int, QString>& vergeben, QWidget* eltern)
    : QDialog(eltern),
      belegung(anfang),
      vergeben(vergeben),
      meldung(new QLabel(this))
{
    setObjectName(QStringLiteral("Tastenwahl"));
    setWindowTitle(tr("Lenktasten"));
    auto* spalten = new QVBoxLayout(this);

    auto* hinweis = new QLabel(tr("Wählen Sie bis zu zwei Tasten für jede Richtung: Drücken Sie die Taste in "
                                  "einem Feld, Entf macht es frei. Die Pfeiltasten und der Ziffernblock lenken "
                                  "immer."),
                               this);
    hinweis->setWordWrap(true);
    spalten->addWidget(hinweis);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(tr("Erste Taste"), this), 0, 1);
    raster->addWidget(new QLabel(tr("Zweite Taste"), this), 0, 2);
    // Row 0 holds the headings and column 0 the labels, hence the + 1 for both. The second field
    // for `Rechts` (r = 2, platz = 1) lands in row 3, column 2, and is called "Taste2_2".
    for (std::size_t r = 0; r < Tastenbelegung::Richtungen; ++r) {
        const auto richtung = static_cast<Tastenbelegung::Richtung>(r);
        const Richtungstexte texte = Texte(richtung);
        auto* beschriftung = new QLabel(texte.beschriftung, this);
        raster->addWidget(beschriftung, static_cast<int>(r) + 1, 0);
        // The accessible name does without the access key mark and the colon: "&Links:" becomes
        // "Links". `remove` changes the string in place, so it works on a copy.
        const QString name = QString(texte.beschriftung).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
        for (std::size_t platz = 0; platz < Tastenbelegung::TastenJeRichtung; ++platz) {
            auto* feld = new Tastenfeld(this);
            feld->setObjectName(QStringLiteral("Taste%1_%2").arg(r).arg(platz + 1));
            feld->setAccessibleName(platz == 0 ? tr("%1, erste Taste").arg(name) : tr("%1, zweite Taste").arg(name));
            feld->SetzeTaste(belegung.Von(richtung)[platz]);
            // Direction and place are captured by value, because the loop's variables are gone by
            // the time a key is pressed.
            connect(feld, &Tastenfeld::Gedrueckt, this, [this, richtung, platz](int taste, bool ziffernblock) {
                Nimm(richtung, platz, taste, ziffernblock);
            });
            felder[r][platz] = feld;
            raster->addWidget(feld, static_cast<int>(r) + 1, static_cast<int>(platz) + 1);
        }
        // A label passes its access key on to its buddy, so Alt with the marked letter leads to
        // the direction's first field.
        beschriftung->setBuddy(felder[r][0]);
    }
    spalten->addLayout(raster);

    auto* vorlagen = new QHBoxLayout;
    auto* vorlagenname = new QLabel(tr("Vorlagen:"), this);
    vorlagen->addWidget(vorlagenname);
    // This lambda may capture by reference because it runs only inside the constructor. The inner
    // one runs at a later click and therefore copies the pointer `werte`.
    const auto vorlage = [&](const char* name, const QString& text, Tastenbelegung (*werte)()) {
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default, so Enter on a focused preset would otherwise
        // press it instead of "&OK".
        knopf->setAutoDefault(false);
        knopf->setAccessibleDescription(tr("Vorlage"));
        connect(knopf, &QPushButton::clicked, this, [this, werte] { Uebernimm(werte()); });
        vorlagen->addWidget(knopf);
    };
    vorlage("Pfeiltasten", tr("&Pfeiltasten"), &Tastenbelegung::Pfeiltasten);
    vorlage("Wasd", tr("&WASD"), &Tastenbelegung::Wasd);
    vorlage("Hjkl", tr("&HJKL"), &Tastenbelegung::Hjkl);
    vorlagen->addStretch();
    spalten->addLayout(vorlagen);

    meldung->setObjectName(QStringLiteral("Meldung"));
    meldung->setWordWrap(true);
    meldung->setTextFormat(Qt::PlainText);
    spalten->addWidget(meldung);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own names for the buttons are in English unless Qt's translations
    // are installed; the game names them in its own language either way.
    knoepfe->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    // Enter in a field confirms, whichever order the desktop gives the buttons.
    knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalten->addWidget(knoepfe);
    felder[0][0]->setFocus();
}

// Gives the reason why `taste` cannot go into this place, or an empty string if it can. The first
// test that applies decides, so their order settles which reason the player reads. Nothing is
// changed here.
QString Tastenwahl::Einwand(Tastenbelegung::Richtung richtung, std::size_t platz, int taste,
                            bool ziffernblock) const
{
    const QString name = Tastenname(taste);
    // Stands before the arrow test, so an arrow that carries the keypad flag is turned down too,
    // even in its own direction.
    if (ziffernblock)
        return tr("Der Ziffernblock lenkt schon mit 8, 4, 6 und 2.");
    // An arrow is settled here either way: Qt::Key_Left is accepted for `Links` and turned down
    // for `Oben`.
    if (IstPfeil(taste))
        return taste == Pfeil(richtung) ? QString() : tr("Die Pfeiltasten lenken immer in ihre eigene Richtung.");
    if (vergeben.contains(taste))
        return tr("%1 gehört schon zu „%2“.").arg(name, vergeben.value(taste));
    // A key whose name cannot be read back would be missing once the settings are loaded again.
    if (!Tastenbelegung::Merkbar(taste))
        return tr("%1 kann nicht gewählt werden.").arg(name);
    // The place being set is left out, so pressing the key it already holds raises no objection.
    // The direction's other place does count: with A in the first field for left, A in the second
    // is turned down.
    for (std::size_t r = 0; r < Tastenbelegung::Richtungen; ++r)
        for (std::size_t p = 0; p < Tastenbelegung::TastenJeRichtung; ++p)
            if ((r != richtung || p != platz) && belegung.Von(static_cast<Tastenbelegung::Richtung>(r))[p] == taste)
                return tr("%1 lenkt schon %2.").arg(name, Texte(static_cast<Tastenbelegung::Richtung>(r)).wohin);
    return QString();
}

// Takes or turns down the key a field has reported. After an objection, `belegung` and the field
// stay as they were and only the reason is shown. Otherwise both get the key, and the empty text
// clears an earlier reason.
void Tastenwahl::Nimm(Tastenbelegung::Richtung richtung, std::size_t platz, int taste, bool ziffernblock)
{
    Tastenfeld* feld = felder[richtung][platz];
    // 0 frees the place and cannot clash with another key, so it skips the objections.
    if (taste != 0) {
        if (const QString einwand = Einwand(richtung, platz, taste, ziffernblock); !einwand.isEmpty()) {
            Melde(feld, einwand);
            return;
        }
    }
    belegung.Setze(richtung, platz, taste);
    feld->SetzeTaste(taste);
    Melde(feld, QString());
}

// Replaces all eight places, not just the ones a preset fills: after "&WASD" the first fields hold
// A, W, D and S, and the second ones are empty.
void Tastenwahl::Uebernimm(const Tastenbelegung& neu)
{
    belegung = neu;
    for (std::size_t r = 0; r < Tastenbelegung::Richtungen; ++r)
        for (std::size_t platz = 0; platz < Tastenbelegung::TastenJeRichtung; ++platz)
            felder[r][platz]->SetzeTaste(belegung.Von(static_cast<Tastenbelegung::Richtung>(r))[platz]);
    // A preset belongs to no single field, so there is none to describe.
    Melde(nullptr, QString());
}

// The reason stands under the fields; a screen reader hears it as the
// description of the field the key was pressed in.
void Tastenwahl::Melde(Tastenfeld* feld, const QString& grund)
{
    meldung->setText(grund);
    if (!feld)
        return;
    feld->setAccessibleDescription(grund);
}

} // namespace wuxo
