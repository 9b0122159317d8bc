// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score dialog as the player meets it: the row that opens for a new
// name, the ways out, clearing, and a store that is damaged or cannot be used.
#include "game/NullFenster.h"
#include "game/Spiel.h"
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenlistendialog.h"
#include "Speicherhilfen.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <limits>
#include <latch>
#include <memory>
#include <optional>
#include <thread>

using wuxo::Aufzeichnung;
using wuxo::Aufzeichnungsablage;
using wuxo::Bestenliste;
using wuxo::Eintrag;
using wuxo::Bestenlistendialog;
using wuxo::Bestenlistenspeicher;
using speicher::Unbrauchbar;

namespace {

// Looks a widget up by its object name and type. A name that is missing, or that belongs to a
// widget of another type, ends the whole test program through qFatal, so callers may use the
// result without a null check. The dialog keeps ownership of the widget.
template <class W>
W* Teil(const Bestenlistendialog& dialog, const QString& name)
{
    auto* teil = dialog.findChild<W*>(name);
    if (!teil)
        qFatal("the high-score dialog has no %s", qPrintable(name));
    return teil;
}

// Ranks count from 1 here, as the object names do, while the rows of a Bestenliste count from 0:
// row 0 of the list is the field Text1.
QLineEdit* Namensfeld(const Bestenlistendialog& dialog, std::size_t rang)
{
    return Teil<QLineEdit>(dialog, QStringLiteral("Text%1").arg(rang));
}

// Command1 is OK, Command2 cancels, Command3 asks whether to clear the list, and Command4 carries
// the menu of replays.
QPushButton* Knopf(const Bestenlistendialog& dialog, int nummer)
{
    return Teil<QPushButton>(dialog, QStringLiteral("Command%1").arg(nummer));
}

// Rebuilds a list from what the widgets show, not from the store, so a test can tell the two
// apart. Row 0 is read from Text1 and Label9, row 4 from Text5 and Label13.
Bestenliste Angezeigt(const Bestenlistendialog& dialog)
{
    Bestenliste::Eintraege eintraege;
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile)
        eintraege[zeile] = {Namensfeld(dialog, zeile + 1)->text(),
                            Teil<QLabel>(dialog, QStringLiteral("Label%1").arg(zeile + 9))->text()};
    return Bestenliste(eintraege);
}

// Types like a keyboard, one key per character; QTest's own typing knows
// only ASCII.
void Tippe(QWidget* feld, const QString& text)
{
    // Goes by code points, not by UTF-16 units: an emoji such as 😀 takes two units, and sending
    // them as two keys would hand the field half a character at a time.
    for (const char32_t zeichen : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString::fromUcs4(&zeichen, 1), Qt::NoModifier);
}

// Pastes by way of the application's clipboard, overwriting what it held. The text arrives in one
// piece, so characters made of several code points reach the field whole, which Tippe cannot do.
void FuegeEin(QWidget* feld, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}

// Shows the dialog as the main window does and lets its activation run.
void Zeige(Bestenlistendialog& dialog)
{
    dialog.show();
    // The dialog reads the list while these events run, not in its constructor or in show();
    // before this call no row is open. If the list cannot be read, the warning opens in here too,
    // so such a test has to wrap Zeige in BeantworteMeldung or it would wait for an answer
    // forever.
    QCoreApplication::processEvents();
}

// A copy of what a message box showed, since the box itself is gone by the time a test compares.
// The defaults stand for a box that never opened.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
};

// Runs `ausloeser` and answers every message box it opens with the given
// button, after `waehrenddessen` has run while the box is open; records what
// each box showed.
QList<Meldung> BeantworteMeldungen(QMessageBox::StandardButton antwort, const std::function<void()>& ausloeser,
                                   const std::function<void()>& waehrenddessen = {})
{
    QList<Meldung> meldungen;
    // A message box holds up `ausloeser` in an event loop of its own, so nothing after that call
    // can answer it. The timer keeps firing inside that loop and does the answering. Being local,
    // it stops when the function returns, before the variables its lambda refers to are gone.
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer also fires when no message box is open, or when one is active but not yet on
        // screen; those rounds are passed over and the next one looks again.
        if (!box || !box->isVisible())
            return;
        // Recorded before the click, because the answer closes the box.
        meldungen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                          box->standardButton(box->defaultButton())});
        if (waehrenddessen)
            waehrenddessen();
        // `antwort` has to be one of the buttons the box offers: button() returns null for another
        // one.
        box->button(antwort)->click();
    });
    waechter.start(5);
    ausloeser();
    return meldungen;
}

// For actions that should open exactly one box. Another number gives a warning in the test log,
// not a failure; with no box at all, value(0) yields a default Meldung, so the caller's
// comparisons of title or text fail instead of an index running out of range.
Meldung BeantworteMeldung(QMessageBox::StandardButton antwort, const std::function<void()>& ausloeser,
                          const std::function<void()>& waehrenddessen = {})
{
    const QList<Meldung> meldungen = BeantworteMeldungen(antwort, ausloeser, waehrenddessen);
    if (meldungen.size() != 1)
        qWarning("%lld message boxes instead of one", static_cast<long long>(meldungen.size()));
    return meldungen.value(0);
}

// The ways to leave the dialog. OK and Enter store the new entry; Abbruch, Esc and Schliessen drop
// it and leave the store as it was.
enum class Abschluss { OK, Enter, Abbruch, Esc, Schliessen };

void Schliesse(Bestenlistendialog& dialog, Abschluss abschluss)
{
    switch (abschluss) {
    case Abschluss::OK: QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton); break;
    // The key goes to the widget that has the focus, as it would from a keyboard, so the test also
    // covers how the name field passes Enter on to the dialog. Esc below works the same way.
    case Abschluss::Enter: QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); break;
    case Abschluss::Abbruch: QTest::mouseClick(Knopf(dialog, 2), Qt::LeftButton); break;
    case Abschluss::Esc: QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); break;
    case Abschluss::Schliessen: dialog.close(); break;
    }
}

// When the program ends while the dialog is open.
enum class Moment {
    Getippt,           // the name typed so far
    VorDemLesen,       // the list not read yet
    FrageZumLoeschen,  // "Bestenliste löschen?" unanswered
    NachDemLoeschen,   // the list cleared, the name typed into the open row
    HinweisNachOk,     // saved with "&OK", the note on the moved entry open
};

} // namespace

Q_DECLARE_METATYPE(Abschluss)
Q_DECLARE_METATYPE(Moment)

class TestBestenlistendialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

private slots:
    // Runs before each data row, so a row starts with a folder of its own and without the list a
    // previous row saved. Tests that want a list store it themselves.
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
    }

    // The list offers the replays that belong to their entries: not the one
    // an older program left at a rank it moved another entry to, nor a
    // damaged one, nor a missing one.
    void ansehenNurPassenderWiederholungen()
    {
        // The first board played straight on: it eats two apples and leaves
        // the board.
        wuxo::Spielzustand z;
        wuxo::NullFenster fenster;
        wuxo::Spiel spiel(z, fenster);
        z.UebernimmStufe(wuxo::Anfaenger);
        spiel.InitSpielfeld();
        Aufzeichnung aufzeichnung;
        // Recording starts after the level and the board are set up and before the first tick. The
        // ticks that follow fill `aufzeichnung`, so it has to stay alive until the game is over.
        QVERIFY(spiel.ZeichneAuf(aufzeichnung));
        while (fenster.spielenden == 0)
            spiel.Tick();
        // The entries below are built around this length: a replay of 2 fits Bert's score of 2 but
        // not Anna's 9.
        QCOMPARE(aufzeichnung.Laenge, 2u);
        const QString verschoben = Aufzeichnungsablage::Lege(aufzeichnung).value();
        const QString passend = Aufzeichnungsablage::Lege(aufzeichnung).value();
        const QString beschaedigt = Aufzeichnungsablage::Lege(aufzeichnung).value();
        QFile datei(Aufzeichnungsablage::Pfad(beschaedigt));
        // One byte short is enough to make the replay unreadable, while its file still exists
        // under a valid name.
        QVERIFY(datei.resize(datei.size() - 1));
        // One entry for each case: Anna's replay has length 2 against her score of 9, Bert's fits,
        // Cleo's has the right length but is cut short, and Dora's names a file that was not
        // written.
        speicher::SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\nReplay1=" + verschoben.toUtf8()
                                + "\nName2=Bert\nScore2=2\nReplay2=" + passend.toUtf8()
                                + "\nName3=Cleo\nScore3=2\nReplay3=" + beschaedigt.toUtf8()
                                + "\nName4=Dora\nScore4=1\nReplay4=replay-0000000000000000.wuxo-replay\n");
        Bestenlistendialog dialog(0);
        Zeige(dialog);
        auto* knopf = dialog.findChild<QPushButton*>("Command4");
        QVERIFY(knopf->isEnabled());
        QStringList angeboten;
        for (const QAction* eintrag : knopf->menu()->actions())
            angeboten << eintrag->text();
        // The menu gives the rank in the list, not the position in the menu: Bert is the single
        // item and still appears as number 2.
        QCOMPARE(angeboten, QStringList{"2. Bert, 2 Meter"});
        // Choosing a replay closes the dialog with a result of its own, and ZuSehen then tells the
        // caller which file to play and whose it is.
        knopf->menu()->actions().constFirst()->trigger();
        QCOMPARE(dialog.result(), Bestenlistendialog::Ansehen);
        QCOMPARE(dialog.ZuSehen()->Pfad, Aufzeichnungsablage::Pfad(passend));
        QCOMPARE(dialog.ZuSehen()->Name, "Bert");
    }

    // `rang` is the row that should open, counted from 1; 0 means that no row opens. `nachher` is
    // the list expected in the store once the dialog is closed.
    void rangfolge_data()
    {
        QTest::addColumn<quint64>("punkte");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Abschluss>("abschluss");
        QTest::addColumn<int>("rang");
        QTest::addColumn<Bestenliste>("nachher");

        const Bestenliste& voll = speicher::voll;
        // A score of 8 goes between 9 and 7. Bert, Cleo and Dora each move down a rank, and the
        // former fifth entry, with its score of 1, falls off.
        const Bestenliste fritz({{{"Anna", "9"}, {"Fritz", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
        QTest::newRow("OK") << quint64{8} << "Fritz" << Abschluss::OK << 2 << fritz;
        QTest::newRow("Enter") << quint64{8} << "Fritz" << Abschluss::Enter << 2 << fritz;
        QTest::newRow("Abbruch") << quint64{8} << "Fritz" << Abschluss::Abbruch << 2 << voll;
        QTest::newRow("Esc") << quint64{8} << "Fritz" << Abschluss::Esc << 2 << voll;
        QTest::newRow("Schließfeld") << quint64{8} << "Fritz" << Abschluss::Schliessen << 2 << voll;
        QTest::newRow("ohne Namen")
            << quint64{4} << "" << Abschluss::OK << 4
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"", "4"}, {"Dora", "3"}}});
        QTest::newRow("Buchstaben aller Ebenen")
            << quint64{8} << "Jörg Ünal 😀" << Abschluss::OK << 2
            << Bestenliste({{{"Anna", "9"}, {"Jörg Ünal 😀", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
        // With a score of 0 the dialog just shows the list, and OK has nothing to add to it.
        QTest::newRow("aus dem Menü ändert nichts") << quint64{0} << "" << Abschluss::OK << 0 << voll;
    }

    // Only the row of the new entry opens, light grey and with the focus; the
    // others read like labels and show the beginning of their names.
    void rangfolge()
    {
        QFETCH(quint64, punkte);
        QFETCH(QString, name);
        QFETCH(Abschluss, abschluss);
        QFETCH(int, rang);
        QFETCH(Bestenliste, nachher);

        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(punkte);
        Zeige(dialog);

        for (int zeile = 1; zeile <= 5; ++zeile) {
            QLineEdit* feld = Namensfeld(dialog, zeile);
            QCOMPARE(feld->isEnabled(), zeile == rang);
            QCOMPARE(feld->palette().color(QPalette::Base),
                     zeile == rang ? QColor(192, 192, 192) : QColor(128, 128, 128));
            if (zeile != rang)
                QCOMPARE(feld->cursorPosition(), 0);
        }
        // Typing goes to the focus widget rather than to a field looked up by rank, so it proves
        // that the player can type at once without clicking.
        if (rang > 0) {
            QCOMPARE(dialog.focusWidget(), Namensfeld(dialog, rang));
            Tippe(dialog.focusWidget(), name);
        }
        Schliesse(dialog, abschluss);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(speicher::Gespeichert(), nachher);
        // The caller learns the rank the stored entry got.
        const bool gespeichert = rang > 0 && (abschluss == Abschluss::OK || abschluss == Abschluss::Enter);
        // Rang() counts from 0 and `rang` from 1, so an entry on rank 2 is reported as 1. Leaving
        // without saving, or opening without a new score, gives no rank.
        QCOMPARE(dialog.Rang(), gespeichert ? std::optional<std::size_t>(rang - 1) : std::nullopt);
    }

    void titel_data()
    {
        QTest::addColumn<quint64>("punkte");
        QTest::addColumn<Bestenliste>("vorher");
        QTest::addColumn<QString>("aufforderung");
        QTest::newRow("acht, Rang 2")
            << quint64{8} << speicher::voll
            << "Ihre Schlange wurde 8 Meter lang und kommt auf Rang 2. Bitte geben Sie Ihren Namen ein und "
               "drücken Sie die Eingabetaste.";
        // 1 equals the fifth score in the full list, and on a tie the older entry stays ahead, so
        // the new one would be sixth.
        QTest::newRow("eins, zu kurz")
            << quint64{1} << speicher::voll
            << "Ihre Schlange wurde 1 Meter lang. Das reicht diesmal nicht für die Bestenliste.";
        QTest::newRow("null") << quint64{0} << Bestenliste{} << "Die fünf längsten Schlangen.";
        // The largest quint64 has 20 digits and would come out wrong if the score passed through a
        // signed or narrower number on its way into the text.
        QTest::newRow("größte Zahl")
            << std::numeric_limits<quint64>::max() << speicher::voll
            << "Ihre Schlange wurde 18446744073709551615 Meter lang und kommt auf Rang 1. Bitte geben Sie Ihren "
               "Namen ein und drücken Sie die Eingabetaste.";
    }

    // The dialog has a title of its own and says in words what it is open
    // for, whatever the size of the score it was handed; the new row's field
    // says it too.
    void titel()
    {
        QFETCH(quint64, punkte);
        QFETCH(Bestenliste, vorher);
        QFETCH(QString, aufforderung);
        speicher::Speichere(vorher);
        Bestenlistendialog dialog(punkte);
        Zeige(dialog);
        QCOMPARE(dialog.windowTitle(), QString("Bestenliste"));
        QCOMPARE(Teil<QLabel>(dialog, "Aufforderung")->text(), aufforderung);
        // The name field has the focus only when a row is open for the new entry; for a score that
        // is too short or 0 there is no such field to check.
        if (auto* feld = qobject_cast<QLineEdit*>(dialog.focusWidget()))
            QCOMPARE(feld->accessibleDescription(), aufforderung);
    }

    void loeschen_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("antwort");
        QTest::addColumn<Bestenliste>("nachher");
        // Clearing resets the new score as well: the entry stays in row 3, where 6 had put it, but
        // is stored with 0. After Cancel, 6 ranks between 7 and 5 as usual, and the former fifth
        // entry falls off.
        QTest::newRow("OK") << QMessageBox::Ok
                            << Bestenliste({{{"", "0"}, {"", "0"}, {"Gus", "0"}, {"", "0"}, {"", "0"}}});
        QTest::newRow("Abbrechen")
            << QMessageBox::Cancel
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"Gus", "6"}, {"Cleo", "5"}, {"Dora", "3"}}});
    }

    // The new entry's row stays open for a name after the list is gone.
    void loeschen()
    {
        QFETCH(QMessageBox::StandardButton, antwort);
        QFETCH(Bestenliste, nachher);
        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(6);
        Zeige(dialog);

        const Meldung frage = BeantworteMeldung(antwort, [&] { Knopf(dialog, 3)->click(); });
        QCOMPARE(frage.titel, "Wuxo");
        QCOMPARE(frage.text, "Bestenliste löschen?");
        QCOMPARE(frage.symbol, QMessageBox::Question);
        QCOMPARE(frage.knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
        // With Cancel as the default, pressing Enter on the question does not delete the list.
        QCOMPARE(frage.vorgabe, QMessageBox::Cancel);

        QLineEdit* eingabe = Namensfeld(dialog, 3);
        QVERIFY(eingabe->isEnabled());
        QCOMPARE(eingabe->palette().color(QPalette::Base), QColor(192, 192, 192));
        if (antwort == QMessageBox::Ok) {
            QCOMPARE(Angezeigt(dialog), Bestenliste());
            // The focus has moved to OK, so the name below is typed into the field itself; typing
            // into the focus widget would send it to the button.
            QCOMPARE(dialog.focusWidget(), Knopf(dialog, 1));
        }
        Tippe(eingabe, "Gus");
        QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton);
        QCOMPARE(speicher::Gespeichert(), nachher);
    }

    // Whatever the store holds is shown as it stands and written back whole,
    // however long: a text box holds no more than 32,767 UTF-16 units.
    void gespeicherteWerteBleibenGanz_data()
    {
        // `laenge` and `punkte` are text: the stored length may hold more digits than a number
        // can, or none. `punkte` is the score the dialog opens with, and "0" opens it without a
        // new entry.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("punkte");
        QTest::newRow("40000 Zeichen") << QString(40000, u'x') << "3" << "0";
        // The new score 4 beats the stored 3, so the long name is written back under another rank,
        // not merely left where it was.
        QTest::newRow("40000 Zeichen rücken einen Rang hinab") << QString(40000, u'x') << "3" << "4";
        QTest::newRow("40 Ziffern") << "Zahl" << QString(40, u'7') << "0";
        // "lang" has no leading digit and counts as 0, yet it stays above Bert's 1: saving does
        // not sort the stored entries again.
        QTest::newRow("keine Ziffer") << "Wort" << "lang" << "0";
        QTest::newRow("Schriften") << "Ελένη محمد 王小明 देवी 😀𝔘" << "5" << "0";
        QTest::newRow("Zeichen der Datei") << "@Variant(x) = ; # [HitListe] \\n \"q\"" << "2" << "0";
        // Text decoders may drop a byte order mark at the start, which would shorten the name.
        // Here it belongs to the name and has to survive the move to rank 2.
        QTest::newRow("Byte-Order-Zeichen vorn") << "\uFEFFAnna" << "3" << "4";
    }

    void gespeicherteWerteBleibenGanz()
    {
        QFETCH(QString, name);
        QFETCH(QString, laenge);
        QFETCH(QString, punkte);
        const Bestenliste vorher({{{name, laenge}, {"Bert", "1"}, {"", "0"}, {"", "0"}, {"", "0"}}});
        speicher::Speichere(vorher);
        Bestenlistendialog dialog(punkte.toULongLong());
        Zeige(dialog);
        QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Without a new score the list comes back unchanged. Otherwise the entry takes rank 1
        // without a name, the others move down and the last empty row drops out.
        const Bestenliste nachher = punkte == "0" ? vorher
                                                  : Bestenliste({{{"", punkte}, {name, laenge}, {"Bert", "1"},
                                                                  {"", "0"}, {"", "0"}}});
        QCOMPARE(speicher::Gespeichert(), nachher);
    }

    void hoechstens25Zeichen_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("eingefuegt");
        QTest::newRow("Buchstaben getippt") << "ä" << false;
        QTest::newRow("Buchstaben eingefügt") << "ä" << true;
        QTest::newRow("außerhalb der Grundebene getippt") << "😀" << false;
        QTest::newRow("außerhalb der Grundebene eingefügt") << "😀" << true;
        // The last two rows use characters made of two code points. They are pasted, because Tippe
        // would send the parts as separate keys.
        QTest::newRow("Buchstabe mit eigenem Akzent eingefügt") << "a\u0308" << true;
        QTest::newRow("Flagge eingefügt") << "🇩🇪" << true;
    }

    // Thirty characters typed or pasted leave the first 25, each whole.
    void hoechstens25Zeichen()
    {
        QFETCH(QString, zeichen);
        QFETCH(bool, eingefuegt);
        Bestenlistendialog dialog(7);
        Zeige(dialog);
        QLineEdit* eingabe = Namensfeld(dialog, 1);
        if (eingefuegt)
            FuegeEin(eingabe, zeichen.repeated(30));
        else
            Tippe(eingabe, zeichen.repeated(30));
        // The limit counts characters as the reader sees them, not units of the string: 25 flags
        // are 50 code points or 100 UTF-16 units, and cutting by units could leave half a flag at
        // the end.
        QCOMPARE(eingabe->text(), zeichen.repeated(25));
        QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton);
        QCOMPARE(speicher::Gespeichert()[0].Name, zeichen.repeated(25));
    }

    void unbrauchbarerSpeicher_data() { speicher::UnbrauchbareSpeicher(); }

    // The player hears why the list is empty and why the entry is not kept,
    // and whatever stands in the list's place stays as it was: a list that
    // could not be read is not overwritten, a device not replaced.
    void unbrauchbarerSpeicher()
    {
        QFETCH(Unbrauchbar, art);
        speicher::LegeAn(art);
        // A check that fails inside the helper returns from the helper alone, so without this test
        // the function would go on with a store that was not set up.
        if (QTest::currentTestFailed())
            return;
        const QString vorher = speicher::Art(Bestenlistenspeicher::Datei());
        {
            // Root may read and write regardless of file permissions, which would make some of
            // these stores usable. The guard lasts until the end of the block, so it covers
            // reading, saving and clearing, and the dialog is destroyed before it.
            speicher::OhneRootVorrecht wieEinSpieler;

            Bestenlistendialog dialog(7);
            // The warning opens during Zeige, because that is when the list is read.
            const Meldung lesen = BeantworteMeldung(QMessageBox::Ok, [&] { Zeige(dialog); });
            QCOMPARE(lesen.titel, "Wuxo");
            QCOMPARE(lesen.symbol, QMessageBox::Warning);
            QVERIFY2(lesen.text.contains("nicht gelesen"), qPrintable(lesen.text));
            QVERIFY2(lesen.text.contains(Bestenlistenspeicher::Datei()), qPrintable(lesen.text));
            // With nothing read, the score is ranked into an empty list and its row opens on rank
            // 1, so the player can still type a name.
            QCOMPARE(Angezeigt(dialog),
                     Bestenliste({{{"", "7"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}}));

            Tippe(Namensfeld(dialog, 1), "Eva");
            const Meldung speichern = BeantworteMeldung(QMessageBox::Ok, [&] { Knopf(dialog, 1)->click(); });
            QVERIFY2(speichern.text.contains("nicht gespeichert"), qPrintable(speichern.text));
            // A failed save leaves the dialog open, so the typed name is not lost.
            QVERIFY(dialog.isVisible());
            // Clearing asks, cannot delete and reads again.
            QCOMPARE(BeantworteMeldungen(QMessageBox::Ok, [&] { Knopf(dialog, 3)->click(); }).size(), 2);
        }
        // Compares a description of whatever stands at the list's path with the one taken before
        // the dialog opened, so a replaced or rewritten store shows up.
        QCOMPARE(speicher::Art(Bestenlistenspeicher::Datei()), vorher);
    }

    void unbeschreibbarerSpeicher()
    {
        // Root may write anywhere, but nobody can create a folder inside a file.
        QFile hindernis(ordner->filePath("datei"));
        QVERIFY(hindernis.open(QIODevice::WriteOnly));
        hindernis.close();
        // The settings folder now lies below a regular file, so creating it fails for root too,
        // and the test needs no change of user.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->filePath("datei/config")));

        Bestenlistendialog dialog(7);
        // No message is expected here: a list that does not exist counts as empty, not as
        // unreadable. The trouble shows only when saving.
        Zeige(dialog);
        Tippe(Namensfeld(dialog, 1), "Eva");
        const Meldung warnung = BeantworteMeldung(QMessageBox::Ok, [&] { Knopf(dialog, 1)->click(); });

        QCOMPARE(warnung.titel, "Wuxo");
        QCOMPARE(warnung.symbol, QMessageBox::Warning);
        QVERIFY2(warnung.text.contains("nicht gespeichert"), qPrintable(warnung.text));
        QVERIFY(dialog.isVisible());
        // The entry and its open row remain as typed, so the player can try again or copy the
        // name.
        QCOMPARE(Angezeigt(dialog)[0], (Eintrag{"Eva", "7"}));
        QVERIFY(Namensfeld(dialog, 1)->isEnabled());
    }

    // A key the player was still pressing as the game ended reaches the
    // dialog before it has read the list: it neither confirms the unseen list
    // nor warns that the list could not be saved.
    void tasteVorDemLesen()
    {
        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(8);
        const QList<Meldung> meldungen = BeantworteMeldungen(QMessageBox::Ok, [&] {
            dialog.show();
            // The keys are posted, not sent, so they wait in the queue and are delivered by the
            // same processEvents call in which the dialog reads its list. They go to the dialog
            // itself, as no field is open yet. postEvent takes ownership of the events, so they
            // must be created with new.
            QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::processEvents();
        });
        // Prints the text of an unexpected box before the check below ends the test, so the log
        // tells what went wrong.
        for (const Meldung& meldung : meldungen)
            qWarning("message box: %s", qPrintable(meldung.text));
        QVERIFY(meldungen.isEmpty());
        QVERIFY(dialog.isVisible());
        // The list was read in spite of the early key, and the row for 8 is open on rank 2.
        QCOMPARE(dialog.focusWidget(), Namensfeld(dialog, 2));
        Tippe(Namensfeld(dialog, 2), "Fritz");
        QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(speicher::Gespeichert(),
                 Bestenliste({{{"Anna", "9"}, {"Fritz", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}}));
    }

    void andereKopieSpeichertInzwischen_data()
    {
        QTest::addColumn<Bestenliste>("inzwischen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Bestenliste>("nachher");
        // When the dialog opened, 6 stood on rank 3. In the newer list it comes after 9, 8, 7 and
        // 7, so it lands on rank 5 and pushes out Cleo's 5.
        QTest::newRow("der Eintrag rückt hinab")
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Cleo", "5"}}})
            << "Rang 5"
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Gus", "6"}}});
        // Zoe's 6 is already stored, and on a tie the older entry stays ahead. Gus would be sixth,
        // so the list remains as the other copy saved it.
        QTest::newRow("der Eintrag fällt heraus")
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Zoe", "6"}}})
            << "nicht mehr zu den fünf besten"
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Zoe", "6"}}});
        QTest::newRow("die Liste wurde gelöscht")
            << Bestenliste() << "Rang 1" << Bestenliste({{{"Gus", "6"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}});
    }

    // Another copy of the game saves while this dialog is open: the entry is
    // ranked into the list as it is now, and the player is told where it went.
    void andereKopieSpeichertInzwischen()
    {
        QFETCH(Bestenliste, inzwischen);
        QFETCH(QString, meldung);
        QFETCH(Bestenliste, nachher);
        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(6);
        Zeige(dialog);
        Tippe(Namensfeld(dialog, 3), "Gus");
        // Saved after the dialog has read its list and before OK, so the dialog still shows the
        // old ranks when it stores the entry.
        speicher::Speichere(inzwischen);

        const Meldung hinweis = BeantworteMeldung(QMessageBox::Ok, [&] { Knopf(dialog, 1)->click(); });
        // This is a note and not a warning: saving worked, even if the entry did not make the
        // list, and the dialog closes.
        QCOMPARE(hinweis.symbol, QMessageBox::Information);
        QVERIFY2(hinweis.text.contains(meldung), qPrintable(hinweis.text));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(speicher::Gespeichert(), nachher);
    }

    // `inzwischen` is what another copy saves while the dialog is open. It is used for Getippt and
    // HinweisNachOk; the other moments keep the full list saved at the start.
    void bewahrtDenEintragBeimEnde_data()
    {
        QTest::addColumn<QString>("punkte");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bestenliste>("inzwischen");
        QTest::addColumn<Bestenliste>("nachher");

        const Bestenliste& voll = speicher::voll;
        const Bestenliste inzwischen({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Cleo", "5"}}});
        const Bestenliste ohneNamen({{{"Anna", "9"}, {"", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
        const Bestenliste gus({{{"Anna", "9"}, {"Bert", "7"}, {"Gus", "6"}, {"Cleo", "5"}, {"Dora", "3"}}});
        const Bestenliste gusHinab({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Yvo", "7"}, {"Gus", "6"}}});
        QTest::newRow("halb getippt") << "8" << Moment::Getippt << "Jö" << voll
                                      << Bestenliste({{{"Anna", "9"}, {"Jö", "8"}, {"Bert", "7"}, {"Cleo", "5"},
                                                       {"Dora", "3"}}});
        QTest::newRow("ohne Namen") << "8" << Moment::Getippt << "" << voll << ohneNamen;
        QTest::newRow("aus dem Menü") << "0" << Moment::Getippt << "" << voll << voll;
        QTest::newRow("eine andere Kopie speichert inzwischen")
            << "6" << Moment::Getippt << "Gus" << inzwischen << gusHinab;
        // No name can have been typed before the rows open, so the entry for 8 is stored on rank 2
        // with an empty name.
        QTest::newRow("vor dem Lesen") << "8" << Moment::VorDemLesen << "" << voll << ohneNamen;
        QTest::newRow("Frage zum Löschen offen") << "6" << Moment::FrageZumLoeschen << "Gus" << voll << gus;
        QTest::newRow("nach dem Löschen")
            << "6" << Moment::NachDemLoeschen << "Gus" << voll
            << Bestenliste({{{"", "0"}, {"", "0"}, {"Gus", "0"}, {"", "0"}, {"", "0"}}});
        // Here 6 lands on rank 4 instead of the 3 shown, because Xaver's 8 came in between.
        // Without that move no note would open, and there would be no box to end the program
        // behind.
        QTest::newRow("Hinweis nach OK offen")
            << "6" << Moment::HinweisNachOk << "Gus"
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}})
            << Bestenliste({{{"Anna", "9"}, {"Xaver", "8"}, {"Bert", "7"}, {"Gus", "6"}, {"Cleo", "5"}}});
    }

    // The program ends while the dialog is open (logout, `kill`): the entry
    // is stored as "&OK" would store it, with whatever name is typed by then,
    // and exactly once, also when "&OK" follows or had already stored it.
    void bewahrtDenEintragBeimEnde()
    {
        QFETCH(QString, punkte);
        QFETCH(Moment, moment);
        QFETCH(QString, name);
        QFETCH(Bestenliste, inzwischen);
        QFETCH(Bestenliste, nachher);
        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(punkte.toULongLong());
        const auto bewahre = [&dialog] { dialog.Bewahre(); };
        const auto tippe = [&] {
            // Opened from the menu, the dialog has no open row, so there may be no field with the
            // focus to type into.
            if (!name.isEmpty())
                Tippe(dialog.focusWidget(), name);
        };

        switch (moment) {
        case Moment::Getippt:
            Zeige(dialog);
            tippe();
            speicher::Speichere(inzwischen);
            dialog.Bewahre();
            break;
        case Moment::VorDemLesen:
            // Called before the list has been read, Bewahre has to work from the score alone.
            // Showing the dialog afterwards must not store the entry a second time.
            dialog.Bewahre();
            Zeige(dialog);
            break;
        case Moment::FrageZumLoeschen:
            Zeige(dialog);
            tippe();
            // Bewahre runs while the question waits for its answer, so it has to store the entry
            // from inside the box's event loop. The Cancel that follows leaves the list alone.
            BeantworteMeldung(QMessageBox::Cancel, [&] { Knopf(dialog, 3)->click(); }, bewahre);
            break;
        case Moment::NachDemLoeschen:
            Zeige(dialog);
            BeantworteMeldung(QMessageBox::Ok, [&] { Knopf(dialog, 3)->click(); });
            // After clearing, the focus is on OK, so the field is addressed by its rank.
            Tippe(Namensfeld(dialog, 3), name);
            dialog.Bewahre();
            break;
        case Moment::HinweisNachOk:
            Zeige(dialog);
            tippe();
            speicher::Speichere(inzwischen);
            // OK has stored the entry by the time the note opens. Bewahre then runs behind the
            // note and must recognise that, or Gus would appear twice.
            BeantworteMeldung(QMessageBox::Ok, [&] { Knopf(dialog, 1)->click(); }, bewahre);
            break;
        }
        QCOMPARE(speicher::Gespeichert(), nachher);

        // Once the entry is kept, no row may stay open, since a name typed after that would not
        // reach the store.
        for (int zeile = 1; zeile <= 5; ++zeile)
            QVERIFY2(!Namensfeld(dialog, zeile)->isEnabled(), qPrintable(QString("row %1 is open").arg(zeile)));
        // Neither a second Bewahre nor a later OK may add the entry again. After the note the
        // dialog is already closed, so OK is pressed only if it is still visible.
        dialog.Bewahre();
        if (dialog.isVisible())
            QTest::mouseClick(Knopf(dialog, 1), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(speicher::Gespeichert(), nachher);
    }

    // Another copy is inside its save as the program ends, and keeps the
    // lock longer than a player waits at "&OK": the entry waits for it.
    void bewahrtDenEintragNachDerSperreEinerAnderenKopie()
    {
        speicher::Speichere(speicher::voll);
        Bestenlistendialog dialog(8);
        Zeige(dialog);
        Tippe(dialog.focusWidget(), "Fritz");
        // Makes the main thread wait until the other one really holds the lock. Without it Bewahre
        // might save first, and the test would pass without having waited.
        std::latch gesperrt(1);
        std::thread andereKopie([&gesperrt] {
            // The lock is released when this object is destroyed at the end of the thread's
            // function, after the 700 ms of sleep. The dialog has read its list before, so only
            // the save meets the lock.
            QLockFile sperre(wuxo::Einstellungsdatei::Sperrdatei());
            sperre.lock();
            gesperrt.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        });
        gesperrt.wait();
        dialog.Bewahre();
        // The thread refers to the latch by reference and must be finished before the latch goes
        // out of scope; destroying a thread that was not joined would also end the program.
        andereKopie.join();
        QCOMPARE(speicher::Gespeichert(),
                 Bestenliste({{{"Anna", "9"}, {"Fritz", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}}));
    }

    void symbolVomHauptfenster()
    {
        // Declared before the dialog that becomes its child, so the dialog is destroyed first. The
        // other way round, the parent would try to delete a child that lives on the stack.
        QWidget hauptfenster;
        QPixmap bild(16, 16);
        bild.fill(Qt::green);
        hauptfenster.setWindowIcon(QIcon(bild));
        Bestenlistendialog dialog(0, &hauptfenster);
        // QIcon has no comparison of its own, so the drawn images are compared.
        QCOMPARE(dialog.windowIcon().pixmap(16).toImage(), hauptfenster.windowIcon().pixmap(16).toImage());
    }
};

// These tests need a full QApplication for widgets, focus and the clipboard, unlike the tests of
// the list alone, which run without a GUI.
QTEST_MAIN(TestBestenlistendialog)
#include "test_bestenlistendialog.moc"
