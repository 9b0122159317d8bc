/*
 * Drives the high-score dialog with simulated input and checks what it shows and what it leaves in
 * the settings file. A typical test writes a starting list with Speichere, opens the dialog on a
 * score text through Zeige, types a name, closes the dialog and compares Gespeichert with the
 * expected list. The helpers reach the store through their own QSettings objects, so a mistake in
 * the dialog's reading cannot hide one in its writing. The place of that store is process-wide
 * state which init sets anew before each test, so no settings object may be created earlier.
 */
#include "highscore/Hitliste.h"
#include "highscore/Zahlwert.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both fields are plain text, so that damaged lengths such as "12abc" or 40 digits are compared
// exactly as stored, not by their numeric value.
struct Eintrag {
    QString name;
    QString laenge;
    bool operator==(const Eintrag&) const = default;
};
using Liste = QList<Eintrag>;

// QCOMPARE finds this overload through the argument's type and prints the result on a mismatch.
// The name is cut to 40 characters because one data row uses a name of 10000.
char* toString(const Eintrag& eintrag)
{
    return QTest::toString(eintrag.name.left(40) + QStringLiteral(" / ") + eintrag.laenge);
}

// What a store without any keys reads as: Gespeichert fills in the same empty name and "0" for
// each missing rank.
const Liste leer(5, Eintrag{QString(), QStringLiteral("0")});
// The gaps between the scores leave room for each case: 4 falls between Cleo and Dora, 7 ties with
// Bert, and 1 ties with the last place.
const Liste voll{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}, {"Emil", "1"}};

// The store as the program must find it, read without the dialog's help.
std::unique_ptr<QSettings> Speicher()
{
    // With "Wuxo" as both organization and application, the file is Wuxo/Wuxo.conf below the
    // folder given to setPath; the tests that touch the raw file rely on that path.
    auto speicher = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Wuxo", "Wuxo");
    speicher->beginGroup("HitListe");
    return speicher;
}

// An empty list writes no key at all, which is how the rows for a fresh store begin. The QSettings
// object writes its changes out when it is destroyed at the end of the function, before the caller
// creates a dialog.
void Speichere(const Liste& liste)
{
    const auto speicher = Speicher();
    for (int rang = 1; rang <= liste.size(); ++rang) {
        speicher->setValue(QStringLiteral("Name%1").arg(rang), liste[rang - 1].name);
        speicher->setValue(QStringLiteral("Score%1").arg(rang), liste[rang - 1].laenge);
    }
}

// Returns five rows whatever the store holds, so the result can be compared directly with a full
// expected list.
Liste Gespeichert()
{
    const auto speicher = Speicher();
    Liste liste;
    for (int rang = 1; rang <= 5; ++rang)
        liste.append({speicher->value(QStringLiteral("Name%1").arg(rang), QString()).toString(),
                      speicher->value(QStringLiteral("Score%1").arg(rang), QStringLiteral("0")).toString()});
    return liste;
}

// Reads the widgets by rank: Text1 belongs to Label9, Text2 to Label10, and so on down to Text5
// and Label13.
Liste Angezeigt(const wuxo::Hitliste& dialog)
{
    const QLineEdit* namen[] = {dialog.Text1, dialog.Text2, dialog.Text3, dialog.Text4, dialog.Text5};
    const QLabel* laengen[] = {dialog.Label9, dialog.Label10, dialog.Label11, dialog.Label12, dialog.Label13};
    Liste liste;
    for (int zeile = 0; zeile < 5; ++zeile)
        liste.append({namen[zeile]->text(), laengen[zeile]->text()});
    return liste;
}

// Ranks run from 1 to 5. The 0 that rangfolge uses for "no new entry" must not be passed in, as it
// would index before the array.
QLineEdit* Namensfeld(const wuxo::Hitliste& dialog, int rang)
{
    QLineEdit* namen[] = {dialog.Text1, dialog.Text2, dialog.Text3, dialog.Text4, dialog.Text5};
    return namen[rang - 1];
}

// Types like a keyboard, one key per character; QTest's own typing knows
// only ASCII.
void Tippe(QWidget* feld, const QString& text)
{
    // Going through UCS-4 keeps a character outside the basic plane whole: "😀" is two UTF-16 units
    // but must arrive as one key event.
    for (const char32_t zeichen : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString::fromUcs4(&zeichen, 1), Qt::NoModifier);
}

// Shows the dialog as the main window does and lets its activation run.
void Zeige(wuxo::Hitliste& dialog, const QString& punkte)
{
    // The score text is set before show(), so it is already there when the queued show and
    // activation events are handled.
    dialog.Punkte->setText(punkte);
    dialog.show();
    QCoreApplication::processEvents();
}

struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
};

// Answers the next message box with the given button and records what it
// showed; the box runs its own event loop, so the answer has to be queued.
Meldung BeantworteMeldung(QMessageBox::StandardButton antwort, const std::function<void()>& ausloeser)
{
    Meldung meldung;
    QTimer::singleShot(0, [&] {
        // Without a modal message box at this moment, the record keeps its defaults, and the
        // caller's check of the title fails instead of passing by accident.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Everything is copied before the click, because the click ends the box's event loop and
        // lets the code that opened it carry on.
        meldung = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                   box->standardButton(box->defaultButton())};
        // The answer has to be one of the box's own buttons, since button() returns null for any
        // other.
        box->button(antwort)->click();
    });
    ausloeser();
    return meldung;
}

// The ways to leave the dialog. The rangfolge rows expect OK and Enter to store the new entry, and
// the other three to leave the store as it was.
enum class Abschluss { OK, Enter, Abbruch, Esc, Schliessen };

void Schliesse(wuxo::Hitliste& dialog, Abschluss abschluss)
{
    switch (abschluss) {
    case Abschluss::OK: QTest::mouseClick(dialog.Command1, Qt::LeftButton); break;
    // Keys go to the focused widget, as from a real keyboard. In the rows that use Enter or Esc
    // that is the name field, so the key has to take effect from there.
    case Abschluss::Enter: QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); break;
    case Abschluss::Abbruch: QTest::mouseClick(dialog.Command2, Qt::LeftButton); break;
    case Abschluss::Esc: QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); break;
    case Abschluss::Schliessen: dialog.close(); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Liste)
Q_DECLARE_METATYPE(Abschluss)

class TestHitliste : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

private slots:
    void init()
    {
        // Qt Test calls init before each data row too, so no row sees the list of the one before.
        // Replacing the pointer also removes the previous folder.
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        // Redirects the helpers and the dialog alike, and keeps the tests away from the player's
        // real list.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner->path());
    }

    void zahlwert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("wert");
        // Numbers too large for 64 bits must stop at this value: 18446744073709551616 is one more
        // and would wrap around to 0 in plain arithmetic.
        constexpr quint64 groesster = std::numeric_limits<quint64>::max();
        QTest::newRow("leer") << "" << quint64{0};
        QTest::newRow("null") << "0" << quint64{0};
        QTest::newRow("sieben") << "7" << quint64{7};
        QTest::newRow("Ziffern mit Anhang") << "12abc" << quint64{12};
        QTest::newRow("keine Ziffer") << "abc" << quint64{0};
        // Reading stops at the first character that is no digit, so the sign yields 0, not 5.
        QTest::newRow("Vorzeichen") << "-5" << quint64{0};
        QTest::newRow("größte Zahl") << "18446744073709551615" << groesster;
        QTest::newRow("eins darüber") << "18446744073709551616" << groesster;
        QTest::newRow("40 Ziffern") << "9999999999999999999999999999999999999999" << groesster;
    }

    void zahlwert()
    {
        QFETCH(QString, text);
        QFETCH(quint64, wert);
        QCOMPARE(wuxo::Zahlwert(text), wert);
    }

    // `rang` is the row expected to open for the new entry, or 0 if the score does not make the
    // list; `nachher` is the store after closing.
    void rangfolge_data()
    {
        QTest::addColumn<Liste>("vorher");
        QTest::addColumn<QString>("punkte");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Abschluss>("abschluss");
        QTest::addColumn<int>("rang");
        QTest::addColumn<Liste>("nachher");

        const Liste neuerBester{{"Fritz", "10"}, {"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}};
        // A new score goes below its equals: 7 against 9, 7, 5, 3, 1 takes rank 3, Cleo and Dora
        // move down one, and Emil drops out.
        QTest::newRow("gleich Rang 2 kommt darunter")
            << voll << "7" << "Fritz" << Abschluss::OK << 3
            << Liste{{"Anna", "9"}, {"Bert", "7"}, {"Fritz", "7"}, {"Cleo", "5"}, {"Dora", "3"}};
        // By the same rule a tie with rank 5 would land on rank 6, which is outside the list.
        QTest::newRow("gleich Rang 5 kommt nicht hinein") << voll << "1" << "" << Abschluss::OK << 0 << voll;
        QTest::newRow("0 aus dem Menü") << voll << "0" << "" << Abschluss::OK << 0 << voll;
        QTest::newRow("0 auf frischem Speicher") << Liste() << "0" << "" << Abschluss::OK << 0 << leer;
        QTest::newRow("neuer Bester, OK") << voll << "10" << "Fritz" << Abschluss::OK << 1 << neuerBester;
        QTest::newRow("neuer Bester, Enter") << voll << "10" << "Fritz" << Abschluss::Enter << 1 << neuerBester;
        QTest::newRow("neuer Bester, Abbruch") << voll << "10" << "Fritz" << Abschluss::Abbruch << 1 << voll;
        QTest::newRow("neuer Bester, Esc") << voll << "10" << "Fritz" << Abschluss::Esc << 1 << voll;
        QTest::newRow("neuer Bester, Schließfeld") << voll << "10" << "Fritz" << Abschluss::Schliessen << 1 << voll;
        QTest::newRow("ohne Namen")
            << voll << "4" << "" << Abschluss::OK << 4
            << Liste{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"", "4"}, {"Dora", "3"}};
        QTest::newRow("frischer Speicher")
            << Liste() << "7" << "Eva" << Abschluss::OK << 1
            << Liste{{"Eva", "7"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}};
        // The new score is saved as a number without its leading zero, "8", while lengths already
        // in the list keep their text.
        QTest::newRow("Punkte mit führender Null")
            << voll << "08" << "Jörg Ünal" << Abschluss::OK << 2
            << Liste{{"Anna", "9"}, {"Jörg Ünal", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}};

        // These lengths count as 12, 0, 0, 0 and 0, so a 5 takes rank 2. "abc" and the empty
        // length move down unchanged instead of being rewritten as "0".
        const Liste unsauber{{"A", "12abc"}, {"B", "abc"}, {"C", ""}, {"D", "0"}, {"E", "0"}};
        QTest::newRow("Längen mit Anhang und ohne Ziffern")
            << unsauber << "5" << "Neu" << Abschluss::OK << 2
            << Liste{{"A", "12abc"}, {"Neu", "5"}, {"B", "abc"}, {"C", ""}, {"D", "0"}};
        // Forty nines are capped at the largest 64-bit number, which makes the new score a tie,
        // and a tie goes below: rank 2.
        const QString vierzigZiffern(40, u'9');
        QTest::newRow("40 Ziffern schlägt auch die größte Zahl nicht")
            << Liste{{"A", vierzigZiffern}, {"B", "3"}, {"C", "2"}, {"D", "1"}, {"E", "0"}}
            << "18446744073709551615" << "Max" << Abschluss::OK << 2
            << Liste{{"A", vierzigZiffern}, {"Max", "18446744073709551615"}, {"B", "3"}, {"C", "2"}, {"D", "1"}};
    }

    void rangfolge()
    {
        QFETCH(Liste, vorher);
        QFETCH(QString, punkte);
        QFETCH(QString, name);
        QFETCH(Abschluss, abschluss);
        QFETCH(int, rang);
        QFETCH(Liste, nachher);

        // The list has to be in the store before the dialog is created and shown.
        Speichere(vorher);
        wuxo::Hitliste dialog;
        Zeige(dialog, punkte);

        for (int zeile = 1; zeile <= 5; ++zeile) {
            QLineEdit* feld = Namensfeld(dialog, zeile);
            // Exactly the new entry's row may be edited; with rank 0 all five stay closed. The
            // lighter grey marks the open one.
            QCOMPARE(feld->isEnabled(), zeile == rang);
            QCOMPARE(feld->palette().color(QPalette::Base),
                     zeile == rang ? QColor(192, 192, 192) : QColor(128, 128, 128));
            // A name wider than its box must still show its first letters.
            if (zeile != rang)
                QCOMPARE(feld->cursorPosition(), 0);
        }
        if (rang > 0) {
            // The player can type the name at once, without clicking into the field first.
            QCOMPARE(dialog.focusWidget(), Namensfeld(dialog, rang));
            Tippe(dialog.focusWidget(), name);
        }
        Schliesse(dialog, abschluss);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(Gespeichert(), nachher);
    }

    void titel_data()
    {
        QTest::addColumn<QString>("punkte");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<quint64>("points");
        QTest::newRow("sieben") << "7" << "Wuxo 7 Meter lang" << quint64{7};
        QTest::newRow("null") << "0" << "Wuxo" << quint64{0};
        // A score text without digits counts as 0, and the title then carries no length.
        QTest::newRow("Vorgabe ohne Zahl") << "Point" << "Wuxo" << quint64{0};
    }

    void titel()
    {
        QFETCH(QString, punkte);
        QFETCH(QString, titel);
        QFETCH(quint64, points);
        wuxo::Hitliste dialog;
        Zeige(dialog, punkte);
        QCOMPARE(dialog.windowTitle(), titel);
        QCOMPARE(dialog.Points, points);
    }

    void loeschen_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("antwort");
        QTest::addColumn<Liste>("nachher");
        // A score of 6 enters at rank 3. Deleting clears its length along with the old list, so
        // the name typed afterwards is stored with "0".
        QTest::newRow("OK") << QMessageBox::Ok
                            << Liste{{"", "0"}, {"", "0"}, {"Gus", "0"}, {"", "0"}, {"", "0"}};
        QTest::newRow("Abbrechen") << QMessageBox::Cancel
                                   << Liste{{"Anna", "9"}, {"Bert", "7"}, {"Gus", "6"}, {"Cleo", "5"}, {"Dora", "3"}};
    }

    void loeschen()
    {
        QFETCH(QMessageBox::StandardButton, antwort);
        QFETCH(Liste, nachher);
        Speichere(voll);
        wuxo::Hitliste dialog;
        Zeige(dialog, "6");

        const Meldung frage = BeantworteMeldung(antwort, [&] { dialog.Command3->click(); });
        QCOMPARE(frage.titel, "Wuxo");
        QCOMPARE(frage.text, "Bestenliste löschen?");
        QCOMPARE(frage.symbol, QMessageBox::Question);
        QCOMPARE(frage.knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
        // With Cancel as the default, a hasty Enter does not delete the list.
        QCOMPARE(frage.vorgabe, QMessageBox::Cancel);

        // The new entry's row stays open for a name after the list is gone.
        QVERIFY(dialog.Text3->isEnabled());
        QCOMPARE(dialog.Text3->palette().color(QPalette::Base), QColor(192, 192, 192));
        if (antwort == QMessageBox::Ok)
            QCOMPARE(dialog.focusWidget(), dialog.Command1);
        // The keys are sent straight to the field, because after a deletion the focus is on the OK
        // button.
        Tippe(dialog.Text3, "Gus");
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(Gespeichert(), nachher);
    }

    void killIniOhneListe()
    {
        wuxo::Hitliste dialog;
        // Nothing has been stored yet, so this deletes a group that does not exist; reading
        // afterwards must still fill all five rows with the defaults.
        dialog.KillIni();
        dialog.GetIni();
        QCOMPARE(Angezeigt(dialog), leer);
    }

    void killIniLaesstNurVorgaben()
    {
        Speichere(voll);
        wuxo::Hitliste dialog;
        dialog.KillIni();
        QCOMPARE(Gespeichert(), leer);
        // Gespeichert would return the same list if the defaults had been written out as values;
        // the missing keys prove that the entries are really gone.
        QVERIFY(Speicher()->childKeys().isEmpty());
    }

    // Whatever the store holds is shown as it stands and written back whole.
    void beschaedigteWerte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("laenge");
        // Far beyond the limit of 25 for typed names, yet a stored name must be neither cut for
        // display nor when it is saved.
        QTest::newRow("10000 Zeichen") << QString(10000, u'x') << "3";
        QTest::newRow("40 Ziffern") << "Zahl" << QString(40, u'7');
        QTest::newRow("keine Ziffer") << "Wort" << "lang";
        QTest::newRow("Schriften") << "Ελένη محمد 王小明 देवी 😀𝔘" << "5";
        // These characters have a meaning in the settings format, so they survive the round trip
        // only if they are escaped on writing and restored on reading.
        QTest::newRow("Zeichen der Datei") << "@Variant(x) = ; # [HitListe] \\n \"q\"" << "2";
    }

    void beschaedigteWerte()
    {
        QFETCH(QString, name);
        QFETCH(QString, laenge);
        // The list need not be sorted: "lang" counts as 0 but stands above Bert's 1, and has to
        // stay there.
        const Liste vorher{{name, laenge}, {"Bert", "1"}, {"", "0"}, {"", "0"}, {"", "0"}};
        Speichere(vorher);
        wuxo::Hitliste dialog;
        // A score of 0 adds no entry, so OK has to write back just what was read.
        Zeige(dialog, "0");
        QCOMPARE(Angezeigt(dialog), vorher);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(Gespeichert(), vorher);
    }

    // A file edited or damaged outside the program still opens, and "&OK"
    // leaves a list the program can read again.
    void beschaedigteDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<Eintrag>("erster");
        // QSettings takes an unquoted comma as a separator between list items; the dialog must
        // still show the name in one piece.
        QTest::newRow("Komma im Namen") << "[HitListe]\nName1=Müller, Hans\nScore1=12\n"_ba
                                        << Eintrag{"Müller, Hans", "12"};
        // The _ba literal carries its length, so the leading zero byte does not end the content.
        QTest::newRow("Binärmüll") << "\x00\xff\xfe[[Hit\nName1\n==\x01"_ba << Eintrag{"", "0"};
        // Keys in front of any section header do not belong to the HitListe group, so the list
        // reads as empty.
        QTest::newRow("ohne Abschnitt") << "Name1=Anna\nScore1=9\n"_ba << Eintrag{"", "0"};
    }

    void beschaedigteDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(Eintrag, erster);
        // QFile creates the file but not its folder.
        QVERIFY(QDir(ordner->path()).mkpath("Wuxo"));
        QFile datei(ordner->filePath("Wuxo/Wuxo.conf"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        datei.close();

        wuxo::Hitliste dialog;
        Zeige(dialog, "0");
        const Liste angezeigt = Angezeigt(dialog);
        QCOMPARE(angezeigt.first(), erster);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The data rows fix the first entry; for the rest, the store must match what the dialog
        // displayed.
        QCOMPARE(Gespeichert(), angezeigt);
    }

    void namenStehenAlsUtf8InDerDatei()
    {
        wuxo::Hitliste dialog;
        Zeige(dialog, "7");
        Tippe(dialog.Text1, "Jürgen Öçal Ελένη");
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);

        QFile datei(ordner->filePath("Wuxo/Wuxo.conf"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The raw bytes are checked, because QSettings would decode escaped letters and so hide
        // how they were written.
        const QByteArray inhalt = datei.readAll();
        QVERIFY2(inhalt.contains("[HitListe]"), inhalt.constData());
        QVERIFY2(inhalt.contains("Name1=Jürgen Öçal Ελένη\n"), inhalt.constData());
        QVERIFY2(inhalt.contains("Score1=7\n"), inhalt.constData());
    }

    void hoechstens25Zeichen_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("Buchstaben") << "ä";
        QTest::newRow("außerhalb der Grundebene") << "😀";
    }

    // The limit counts characters, not UTF-16 units: 25 emoji take up 50 units, and a limit of 25
    // units would stop after 12 of them.
    void hoechstens25Zeichen()
    {
        QFETCH(QString, zeichen);
        wuxo::Hitliste dialog;
        Zeige(dialog, "7");
        Tippe(dialog.Text1, zeichen.repeated(30));
        QCOMPARE(dialog.Text1->text(), zeichen.repeated(25));
    }

    void unbeschreibbarerSpeicher()
    {
        // Root may write anywhere, but nobody can create a folder inside a file.
        QFile hindernis(ordner->filePath("datei"));
        QVERIFY(hindernis.open(QIODevice::WriteOnly));
        hindernis.close();
        // Overrides the path from init, which sets a usable one again before the next test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner->filePath("datei/config"));

        wuxo::Hitliste dialog;
        Zeige(dialog, "7");
        Tippe(dialog.Text1, "Eva");
        const Meldung warnung = BeantworteMeldung(QMessageBox::Ok, [&] { dialog.Command1->click(); });

        QCOMPARE(warnung.titel, "Wuxo");
        QCOMPARE(warnung.symbol, QMessageBox::Warning);
        QVERIFY2(warnung.text.contains("nicht gespeichert"), qPrintable(warnung.text));
        // After a failed save the dialog stays open with the name still in its editable field, so
        // the entry is not lost.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Angezeigt(dialog).first(), (Eintrag{"Eva", "7"}));
        QVERIFY(dialog.Text1->isEnabled());
    }

    void symbolVomHauptfenster()
    {
        QWidget hauptfenster;
        QPixmap bild(16, 16);
        bild.fill(Qt::green);
        hauptfenster.setWindowIcon(QIcon(bild));
        wuxo::Hitliste dialog(&hauptfenster);
        // The rendered pixels are compared, as QIcon has no equality operator; the plain green
        // picture is unlikely to match a default icon.
        QCOMPARE(dialog.windowIcon().pixmap(16).toImage(), hauptfenster.windowIcon().pixmap(16).toImage());
    }
};

// The dialog needs widgets, so this main creates a full QApplication.
QTEST_MAIN(TestHitliste)
#include "test_hitliste.moc"
