#include "highscore/Hitliste.h"

#include "game/Spielzustand.h"
#include "highscore/Zahlwert.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShowEvent>

#include <algorithm>

namespace wuxo {
namespace {

constexpr int Pixel(int twips)
{
    return twips / TwipsProPixel;
}

QRect Rechteck(int x, int y, int breite, int hoehe)
{
    return {Pixel(x), Pixel(y), Pixel(breite), Pixel(hoehe)};
}

constexpr std::array<int, 5> ZeilenY{720, 1080, 1440, 1800, 2160};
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

QLabel* NeuesLabel(QWidget* dialog, const QString& text, QRect ort, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* label = new QLabel(text, dialog);
    label->setGeometry(ort);
    label->setFont(Listenschrift());
    label->setAlignment(ausrichtung | Qt::AlignTop);
    return label;
}

QFrame* NeueLinie(QWidget* dialog, int x1, int y1, int x2, int y2)
{
    auto* linie = new QFrame(dialog);
    linie->setFrameShape(y1 == y2 ? QFrame::HLine : QFrame::VLine);
    linie->setFrameShadow(QFrame::Plain);
    linie->setGeometry(Pixel(x1), Pixel(y1), Pixel(x2 - x1) + 1, Pixel(y2 - y1) + 1);
    return linie;
}

QLabel* NeuerRang(QWidget* dialog, int zeile)
{
    auto* rang = NeuesLabel(dialog, QString::number(zeile + 1), Rechteck(600, ZeilenY[zeile], 255, 255), Qt::AlignRight);
    rang->setAccessibleName(QStringLiteral("Rang %1").arg(zeile + 1));
    return rang;
}

QLineEdit* NeuesNamensfeld(QWidget* dialog, int zeile)
{
    auto* feld = new QLineEdit(dialog);
    feld->setGeometry(Rechteck(1200, ZeilenY[zeile], 4695, 420));
    feld->setFont(Listenschrift());
    feld->setFrame(false);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->setEnabled(false);
    // Twenty-five characters, not UTF-16 units: a letter outside the basic
    // plane is never cut in half. A validator, unlike a maximum length, also
    // leaves a longer name from the store whole, so it survives being saved.
    static const QRegularExpression hoechstens25Zeichen(QStringLiteral("^.{0,25}$"));
    feld->setValidator(new QRegularExpressionValidator(hoechstens25Zeichen, feld));
    feld->setAccessibleName(QStringLiteral("Name %1").arg(zeile + 1));
    return feld;
}

QLabel* NeueLaenge(QWidget* dialog, int zeile)
{
    auto* laenge = NeuesLabel(dialog, QString(), Rechteck(6000, ZeilenY[zeile], 855, 255), Qt::AlignRight);
    laenge->setAccessibleName(QStringLiteral("Länge %1").arg(zeile + 1));
    return laenge;
}

QPushButton* NeuerKnopf(QWidget* dialog, const QString& text, int x)
{
    auto* knopf = new QPushButton(text, dialog);
    knopf->setGeometry(Rechteck(x, 2880, 1575, 495));
    return knopf;
}

} // namespace

Hitliste::Hitliste(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    setFixedSize(Pixel(7245), Pixel(3570));
    move(Pixel(1035), Pixel(1455));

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

    Label6 = NeuesLabel(this, QStringLiteral("Rang"), Rechteck(240, 120, 855, 375));
    Label7 = NeuesLabel(this, QStringLiteral("Name"), Rechteck(1200, 120, 3855, 375));
    Label8 = NeuesLabel(this, QStringLiteral("Länge"), Rechteck(5880, 120, 975, 375), Qt::AlignRight);
    Line1 = NeueLinie(this, 240, 600, 6960, 600);
    Line2 = NeueLinie(this, 240, 600, 240, 2640);
    Line3 = NeueLinie(this, 240, 2640, 6960, 2640);
    Line4 = NeueLinie(this, 6960, 600, 6960, 2640);

    Label1 = NeuerRang(this, 0);
    Label2 = NeuerRang(this, 1);
    Label3 = NeuerRang(this, 2);
    Label4 = NeuerRang(this, 3);
    Label5 = NeuerRang(this, 4);
    Text1 = NeuesNamensfeld(this, 0);
    Text2 = NeuesNamensfeld(this, 1);
    Text3 = NeuesNamensfeld(this, 2);
    Text4 = NeuesNamensfeld(this, 3);
    Text5 = NeuesNamensfeld(this, 4);
    Label9 = NeueLaenge(this, 0);
    Label10 = NeueLaenge(this, 1);
    Label11 = NeueLaenge(this, 2);
    Label12 = NeueLaenge(this, 3);
    Label13 = NeueLaenge(this, 4);
    namen = {Text1, Text2, Text3, Text4, Text5};
    laengen = {Label9, Label10, Label11, Label12, Label13};

    Punkte = new QLabel(QStringLiteral("Point"), this);
    Punkte->setGeometry(Rechteck(240, 2880, 1695, 375));
    Punkte->hide();

    Command1 = NeuerKnopf(this, QStringLiteral("&OK"), 2040);
    Command2 = NeuerKnopf(this, QStringLiteral("&Abbruch"), 3720);
    Command3 = NeuerKnopf(this, QStringLiteral("&Löschen"), 5400);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Hitliste::Bestaetige);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &Hitliste::Loesche);
}

void Hitliste::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Activation waits for the event loop, so that it first lets the dialog
    // appear and the caller has finished showing it.
    if (!ereignis->spontaneous())
        QMetaObject::invokeMethod(this, &Hitliste::Aktiviere, Qt::QueuedConnection);
}

void Hitliste::Aktiviere()
{
    QCoreApplication::processEvents();
    const std::uint64_t wert = Zahlwert(Punkte->text());
    setWindowTitle(wert > 0 ? QStringLiteral("%1 %2 Meter lang").arg(QLatin1String(Anwendungstitel), Punkte->text())
                            : QString::fromLatin1(Anwendungstitel));
    Points = wert;
    GetIni();

    // Only a strictly greater score passes an entry: the older result keeps
    // the higher rank.
    const auto platz = std::find_if(laengen.begin(), laengen.end(),
                                    [this](const QLabel* laenge) { return Zahlwert(laenge->text()) < Points; });
    if (platz == laengen.end())
        return;
    const auto zeile = static_cast<std::size_t>(platz - laengen.begin());
    for (std::size_t unten = 4; unten > zeile; --unten) {
        ZeigeName(namen[unten], namen[unten - 1]->text());
        laengen[unten]->setText(laengen[unten - 1]->text());
    }
    namen[zeile]->clear();
    laengen[zeile]->setText(QString::fromStdString(Laengentext(Points)));

    QLineEdit* eingabe = namen[zeile];
    QPalette farben = eingabe->palette();
    farben.setColor(QPalette::Base, Hellgrau);
    eingabe->setPalette(farben);
    eingabe->setEnabled(true);
    eingabe->setFocus();
}

void Hitliste::ZeigeName(QLineEdit* feld, const QString& name)
{
    // A text box scrolls to its cursor, which setText leaves at the end: a
    // name too wide for the box would lose its first letters.
    feld->setText(name);
    feld->setCursorPosition(0);
}

void Hitliste::Bestaetige()
{
    if (SaveIni()) {
        accept();
        return;
    }
    QMessageBox::warning(this, QString::fromLatin1(Anwendungstitel),
                         QStringLiteral("Die Bestenliste konnte nicht gespeichert werden.\n\n"
                                        "Bitte prüfen Sie, ob %1 beschrieben werden kann und der Datenträger "
                                        "Platz hat. Ihr Eintrag bleibt in diesem Fenster, bis Sie es erneut "
                                        "versuchen oder abbrechen.")
                             .arg(OeffneSpeicher()->fileName()));
}

void Hitliste::Loesche()
{
    QMessageBox frage(QMessageBox::Question, QString::fromLatin1(Anwendungstitel),
                      QStringLiteral("Bestenliste löschen?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    frage.setDefaultButton(QMessageBox::Cancel);
    // Qt names its buttons in English unless the program loads its own
    // translations; this question is asked in German either way.
    frage.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    if (frage.exec() != QMessageBox::Ok)
        return;
    KillIni();
    GetIni();
    Command1->setFocus();
}

} // namespace wuxo
