// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Bestenlistendialog.h"

#include "game/Spielzustand.h"
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Zahlwert.h"
#include "highscore/Zeichengrenze.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <climits>

namespace wuxo {
namespace {

constexpr int Pixel(int twips)
{
    return twips / TwipsProPixel;
}

// The prompt takes the top of the dialog; the table and the buttons stand
// below it.
constexpr int Aufforderungshoehe = 720;

QRect Rechteck(int x, int y, int breite, int hoehe)
{
    return {Pixel(x), Pixel(y + Aufforderungshoehe), Pixel(breite), Pixel(hoehe)};
}

// Only the choice of plural form needs the count; beyond what an int holds
// every language uses its plural anyway.
int Anzahl(std::uint64_t laenge)
{
    return static_cast<int>(std::min<std::uint64_t>(laenge, INT_MAX));
}

constexpr std::array<int, Bestenliste::Raenge> ZeilenY{720, 1080, 1440, 1800, 2160};
const QColor Grau(128, 128, 128);
const QColor Hellgrau(192, 192, 192);

QFont Listenschrift()
{
    // The face the list was drawn for is rare outside one platform; a bold
    // sans-serif of the same size stands in where it is missing.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(12);
    schrift.setBold(true);
    return schrift;
}

QLabel* NeuesLabel(QWidget* dialog, const QString& name, const QString& text, QRect ort,
                   Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setGeometry(ort);
    label->setFont(Listenschrift());
    label->setAlignment(ausrichtung | Qt::AlignTop);
    return label;
}

QString Nummeriert(const char* wort, std::size_t nummer)
{
    return QLatin1String(wort) + QString::number(nummer);
}

void NeuerRang(QWidget* dialog, std::size_t zeile)
{
    auto* rang = NeuesLabel(dialog, Nummeriert("Label", zeile + 1), QString::number(zeile + 1),
                            Rechteck(600, ZeilenY[zeile], 255, 255), Qt::AlignRight);
    rang->setAccessibleName(Bestenlistendialog::tr("Rang %1").arg(zeile + 1));
}

QLineEdit* NeuesNamensfeld(QWidget* dialog, std::size_t zeile)
{
    auto* feld = new QLineEdit(dialog);
    feld->setObjectName(Nummeriert("Text", zeile + 1));
    feld->setGeometry(Rechteck(1200, ZeilenY[zeile], 4695, 420));
    feld->setFont(Listenschrift());
    feld->setFrame(false);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->setEnabled(false);
    feld->setAccessibleName(Bestenlistendialog::tr("Name auf Rang %1").arg(zeile + 1));
    return feld;
}

QLabel* NeueLaenge(QWidget* dialog, std::size_t zeile)
{
    return NeuesLabel(dialog, Nummeriert("Label", zeile + 9), QString(), Rechteck(6000, ZeilenY[zeile], 855, 255),
                      Qt::AlignRight);
}

QPushButton* NeuerKnopf(QWidget* dialog, const QString& name, const QString& text, int x)
{
    auto* knopf = new QPushButton(text, dialog);
    knopf->setObjectName(name);
    knopf->setGeometry(Rechteck(x, 2880, 1575, 495));
    return knopf;
}

// A text box scrolls to its cursor, which setText leaves at the end: a name
// too wide for the box would lose its first letters.
void ZeigeName(QLineEdit* feld, const QString& name)
{
    feld->setText(name);
    feld->setCursorPosition(0);
}

QString Grund(Speicherfehler fehler)
{
    const QString datei = Bestenlistenspeicher::Datei();
    switch (fehler) {
    case Speicherfehler::KeinOrt:
        return Bestenlistendialog::tr("Weder HOME noch XDG_CONFIG_HOME nennt einen absoluten Ordner für Ihre "
                              "Einstellungen, daher weiß Wuxo nicht, wohin die Liste gehört.");
    case Speicherfehler::KeineDatei:
        return Bestenlistendialog::tr("%1 ist weder eine gewöhnliche Datei noch ein Verweis auf eine.").arg(datei);
    case Speicherfehler::FremdeDatei:
        return Bestenlistendialog::tr("%1 gehört einem anderen Benutzer oder verweist auf eine Datei, die einem anderen "
                              "Benutzer gehört.")
            .arg(datei);
    case Speicherfehler::ZuGross:
        return Bestenlistendialog::tr("%1 ist größer als 1 MB. So groß wird keine Bestenliste, daher wird die Datei weder "
                              "gelesen noch überschrieben.")
            .arg(datei);
    case Speicherfehler::Unlesbar:
        return Bestenlistendialog::tr("Bitte prüfen Sie, ob %1 eine Datei ist, die gelesen werden kann.").arg(datei);
    case Speicherfehler::Gesperrt:
        return Bestenlistendialog::tr("Eine andere Wuxo-Sitzung speichert gerade, oder die Sperrdatei %1 ist übrig "
                              "geblieben und lässt sich nicht entfernen.")
            .arg(Einstellungsdatei::Sperrdatei());
    case Speicherfehler::Voll:
        return Bestenlistendialog::tr("Auf dem Datenträger, auf dem %1 liegt, ist kein Platz mehr frei.").arg(datei);
    case Speicherfehler::Schreibgeschuetzt:
        return Bestenlistendialog::tr("Der Ordner %1 ist schreibgeschützt, daher kann Wuxo dort nicht speichern.")
            .arg(QFileInfo(datei).path());
    case Speicherfehler::Unbeschreibbar: break;
    }
    return Bestenlistendialog::tr("Bitte prüfen Sie, ob %1 eine Datei ist, die gelesen und beschrieben werden kann, und "
                        "ob der Datenträger Platz hat.")
        .arg(datei);
}

void Warne(QWidget* dialog, const QString& kopf, Speicherfehler fehler, const QString& folge)
{
    QStringList absaetze{kopf, Grund(fehler)};
    if (!folge.isEmpty())
        absaetze.append(folge);
    QMessageBox::warning(dialog, QString::fromLatin1(Anwendungstitel), absaetze.join(QStringLiteral("\n\n")));
}

} // namespace

Bestenlistendialog::Bestenlistendialog(std::uint64_t punkte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      punktzahl(punkte)
{
    setObjectName(QStringLiteral("Bestenlistendialog"));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    setFixedSize(Pixel(7245), Pixel(3570 + Aufforderungshoehe));
    // Shown, the dialog centres itself over the window it belongs to,
    // wherever the player has moved that.

    // The disabled name boxes keep black text on the grey so that they read
    // like the labels beside them.
    QPalette farben = palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Window, Grau);
        farben.setColor(gruppe, QPalette::Base, Grau);
        farben.setColor(gruppe, QPalette::WindowText, Qt::black);
        farben.setColor(gruppe, QPalette::Text, Qt::black);
    }
    setPalette(farben);

    Aufforderung = new QLabel(this);
    Aufforderung->setObjectName(QStringLiteral("Aufforderung"));
    Aufforderung->setGeometry(Pixel(240), Pixel(120), Pixel(6960 - 240), Pixel(Aufforderungshoehe - 120));
    Aufforderung->setWordWrap(true);
    Aufforderung->setTextFormat(Qt::PlainText);
    Aufforderung->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    NeuesLabel(this, QStringLiteral("Label6"), tr("Rang"), Rechteck(240, 120, 855, 375));
    NeuesLabel(this, QStringLiteral("Label7"), tr("Name"), Rechteck(1200, 120, 3855, 375));
    NeuesLabel(this, QStringLiteral("Label8"), tr("Länge"), Rechteck(5880, 120, 975, 375), Qt::AlignRight);
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        NeuerRang(this, zeile);
        namen[zeile] = NeuesNamensfeld(this, zeile);
        laengen[zeile] = NeueLaenge(this, zeile);
    }

    Command1 = NeuerKnopf(this, QStringLiteral("Command1"), tr("&OK"), 2040);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Bestenlistendialog::Bestaetige);
    connect(NeuerKnopf(this, QStringLiteral("Command2"), tr("&Abbruch"), 3720), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(NeuerKnopf(this, QStringLiteral("Command3"), tr("&Löschen"), 5400), &QPushButton::clicked, this,
            &Bestenlistendialog::Loesche);
    // Left of the other buttons: a replay is watched from the list shown,
    // chosen from the entries that have one.
    Command4 = NeuerKnopf(this, QStringLiteral("Command4"), tr("An&sehen"), 240);
    Command4->setMenu(new QMenu(Command4));
    Command4->setEnabled(false);
}

// The frame of the table is drawn rather than made of four line widgets: it
// is decoration, which assistive tools should not list among the controls.
void Bestenlistendialog::paintEvent(QPaintEvent* ereignis)
{
    QDialog::paintEvent(ereignis);
    QPainter maler(this);
    maler.setPen(palette().color(QPalette::WindowText));
    maler.drawRect(Rechteck(240, 600, 6960 - 240, 2640 - 600));
}

void Bestenlistendialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Activation waits for the event loop, so that it first lets the dialog
    // appear and the caller has finished showing it.
    if (!ereignis->spontaneous())
        QMetaObject::invokeMethod(this, &Bestenlistendialog::Aktiviere, Qt::QueuedConnection);
}

void Bestenlistendialog::Aktiviere()
{
    QCoreApplication::processEvents();
    setWindowTitle(tr("Bestenliste"));
    LiesListe();
    if (!eingetragen)
        neueZeile = liste.TrageEin(punktzahl);
    ZeigeListe();
    FordereAuf();
    if (neueZeile)
        OeffneZeile(*neueZeile);
    aktiviert = true;
    BieteAnsehenAn();
}

namespace {

// Whether the entry's replay is the game that made the entry. An older
// program moves the names and lengths of a list it saves but not the keys it
// does not know, so an entry may name another entry's replay; and a replay
// may have been damaged since. Neither is offered.
bool WiederholungPasst(const Eintrag& eintrag)
{
    if (eintrag.Aufzeichnung.isEmpty())
        return false;
    const auto gelesen = Aufzeichnungsablage::Lies(Aufzeichnungsablage::Pfad(eintrag.Aufzeichnung));
    const auto* aufzeichnung = std::get_if<Aufzeichnung>(&gelesen);
    return aufzeichnung && aufzeichnung->Laenge == Zahlwert(eintrag.Laenge);
}

} // namespace

// A new entry is named and stored first: watching leaves the dialog.
void Bestenlistendialog::BieteAnsehenAn()
{
    QMenu* menue = Command4->menu();
    menue->clear();
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        const Eintrag& eintrag = liste[zeile];
        if (!WiederholungPasst(eintrag))
            continue;
        const QString text = tr("%1. %2, %3 Meter").arg(QString::number(zeile + 1), eintrag.Name, eintrag.Laenge);
        connect(menue->addAction(text), &QAction::triggered, this, [this, eintrag] {
            zuSehen = Auswahl{Aufzeichnungsablage::Pfad(eintrag.Aufzeichnung), eintrag.Name, eintrag.Laenge};
            done(Ansehen);
        });
    }
    Command4->setEnabled(!neueZeile && !menue->isEmpty());
}

// What the dialog is open for, in words: a new entry to name, a length too
// short for the list, or the list alone.
void Bestenlistendialog::FordereAuf()
{
    const QString laenge = QString::fromStdString(Laengentext(punktzahl));
    if (neueZeile)
        Aufforderung->setText(tr("Ihre Schlange wurde %1 Meter lang und kommt auf Rang %2. Bitte geben Sie "
                                 "Ihren Namen ein und drücken Sie die Eingabetaste.",
                                 "high-score prompt: length, rank", Anzahl(punktzahl))
                                  .arg(laenge, QString::number(*neueZeile + 1)));
    else if (punktzahl > 0)
        Aufforderung->setText(tr("Ihre Schlange wurde %1 Meter lang. Das reicht diesmal nicht für die Bestenliste.",
                                 "high-score prompt: length", Anzahl(punktzahl))
                                  .arg(laenge));
    else
        Aufforderung->setText(tr("Die fünf längsten Schlangen."));
}

void Bestenlistendialog::LiesListe()
{
    const auto gelesen = Bestenlistenspeicher::Lies();
    liste = gelesen.Liste;
    if (gelesen.Fehler)
        Warne(this, tr("Die Bestenliste konnte nicht gelesen werden."), *gelesen.Fehler,
              tr("Bis der Fehler behoben ist, zeigt dieses Fenster eine leere Liste, und die gespeicherte Liste "
                 "bleibt erhalten."));
}

void Bestenlistendialog::ZeigeListe()
{
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        ZeigeName(namen[zeile], liste[zeile].Name);
        laengen[zeile]->setText(liste[zeile].Laenge);
        // A reader that names the label hears the length itself, with the
        // rank it belongs to.
        laengen[zeile]->setAccessibleName(tr("Länge auf Rang %1: %2 Meter", "", Anzahl(Zahlwert(liste[zeile].Laenge)))
                                              .arg(QString::number(zeile + 1), liste[zeile].Laenge));
    }
}

void Bestenlistendialog::OeffneZeile(std::size_t zeile)
{
    QLineEdit* eingabe = namen[zeile];
    QPalette farben = eingabe->palette();
    farben.setColor(QPalette::Base, Hellgrau);
    eingabe->setPalette(farben);
    // Only the new name is held to 25 characters: a longer one from the store
    // is shown and kept as it stands.
    eingabe->setValidator(new Zeichengrenze(25, eingabe));
    eingabe->setEnabled(true);
    // Said with the field when it takes the focus.
    eingabe->setAccessibleDescription(Aufforderung->text());
    eingabe->setFocus();
}

// The list shown may be out of date: another copy of the game may have saved
// or cleared it since. The entry is ranked into the list as stored now.
void Bestenlistendialog::TrageEinInDieFrischeListe(Bestenliste& frisch, std::optional<std::size_t>& zeile) const
{
    // Before the list has been read the score has no row yet, nor a name.
    if (!aktiviert) {
        zeile = frisch.TrageEin(punktzahl);
        LegeAufzeichnungAb(frisch, zeile);
        return;
    }
    if (!neueZeile)
        return;
    const QString name = namen[*neueZeile]->text();
    if (geloescht) {
        // The length went with the cleared list; the name keeps its row
        // unless someone else has filled it since.
        if (frisch[*neueZeile] == Eintrag{}) {
            frisch.Benenne(*neueZeile, name);
            zeile = neueZeile;
        }
        return;
    }
    zeile = frisch.TrageEin(punktzahl);
    if (zeile)
        frisch.Benenne(*zeile, name);
    LegeAufzeichnungAb(frisch, zeile);
}

// Runs under the list's lock, so the replay and the list are saved as one.
void Bestenlistendialog::LegeAufzeichnungAb(Bestenliste& frisch, std::optional<std::size_t> zeile) const
{
    if (!zeile || !aufzeichnung)
        return;
    if (const auto datei = Aufzeichnungsablage::Lege(*aufzeichnung))
        frisch.VerknuepfeAufzeichnung(*zeile, *datei);
}

std::optional<Speicherfehler> Bestenlistendialog::SpeichereEintrag(std::optional<std::size_t>& zeile) const
{
    return Bestenlistenspeicher::Speichere([this, &zeile](Bestenliste& frisch) { TrageEinInDieFrischeListe(frisch, zeile); });
}

// The name box of a stored entry takes no more letters: they would go
// nowhere.
void Bestenlistendialog::SchliesseZeile()
{
    eingetragen = true;
    if (neueZeile)
        namen[*neueZeile]->setEnabled(false);
    neueZeile.reset();
}

void Bestenlistendialog::Bewahre()
{
    if (eingetragen)
        return;
    std::optional<std::size_t> zeile;
    auto fehler = SpeichereEintrag(zeile);
    // Another copy's save is over in a moment: on the way out the entry is
    // worth waiting for a little longer than a player waits at "&OK".
    for (int versuch = 1; fehler == Speicherfehler::Gesperrt && versuch < 10; ++versuch)
        fehler = SpeichereEintrag(zeile);
    if (!fehler) {
        gespeicherterRang = zeile;
        SchliesseZeile();
    }
}

void Bestenlistendialog::Bestaetige()
{
    if (!aktiviert)
        return;
    if (eingetragen) {
        accept();
        return;
    }
    std::optional<std::size_t> zeile;
    if (const auto fehler = SpeichereEintrag(zeile)) {
        Warne(this, tr("Die Bestenliste konnte nicht gespeichert werden."), *fehler,
              tr("Ihr Eintrag bleibt in diesem Fenster, bis Sie es erneut versuchen oder abbrechen."));
        return;
    }
    const std::optional<std::size_t> gezeigt = neueZeile;
    gespeicherterRang = zeile;
    // The program may end while the note below is open.
    SchliesseZeile();
    if (zeile != gezeigt) {
        const QString hinweis =
            zeile ? tr("Die Bestenliste wurde geändert, während dieses Fenster offen war, etwa in einer anderen "
                       "Wuxo-Sitzung. Ihr Eintrag steht darum auf Rang %1.")
                        .arg(*zeile + 1)
                  : tr("Die Bestenliste wurde geändert, während dieses Fenster offen war, etwa in einer anderen "
                       "Wuxo-Sitzung. Ihr Eintrag gehört darum nicht mehr zu den fünf besten.");
        QMessageBox::information(this, QString::fromLatin1(Anwendungstitel), hinweis);
    }
    accept();
}

void Bestenlistendialog::Loesche()
{
    if (!aktiviert)
        return;
    QMessageBox frage(QMessageBox::Question, QString::fromLatin1(Anwendungstitel),
                      tr("Bestenliste löschen?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    frage.setDefaultButton(QMessageBox::Cancel);
    // Qt's own name for the button is in English unless Qt's translations
    // are installed; the game names it in its own language either way.
    frage.button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    if (frage.exec() != QMessageBox::Ok)
        return;
    if (const auto fehler = Bestenlistenspeicher::Loesche()) {
        Warne(this, tr("Die Bestenliste konnte nicht gelöscht werden."), *fehler, QString());
        return;
    }
    geloescht = true;
    LiesListe();
    ZeigeListe();
    BieteAnsehenAn();
    Command1->setFocus();
}

} // namespace wuxo
