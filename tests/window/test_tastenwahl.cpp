// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own steering keys: how they are kept in the settings file,
// and the dialog that chooses them, refusing keys the game needs elsewhere.
#include "window/Tastenbelegung.h"
#include "window/Tastenfeld.h"
#include "window/Tastenwahl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace wuxo;

// Tests the steering keys at two levels: Tastenbelegung alone, by reading texts and writing them
// back, and Tastenwahl with its fields, by clicks and key events sent to the child widgets. The
// dialog tests start from a known assignment, act on one widget and then compare the dialog's
// assignment with what the fields show, since both must agree. Widgets are found by object name,
// so those names are part of what the tests rely on. The metatype declaration lets a whole
// assignment be a data column.
Q_DECLARE_METATYPE(Tastenbelegung)

namespace {

// Builds an assignment from the directions listed; a direction left out keeps what a new
// Tastenbelegung holds for it, which is no key. In each pair 0 stands for an empty place, so
// {Qt::Key_A, 0} is one key and a free second place.
Tastenbelegung Belegung(std::initializer_list<std::pair<Tastenbelegung::Richtung, Tastenbelegung::Tasten>> tasten)
{
    Tastenbelegung belegung;
    for (const auto& [richtung, zwei] : tasten)
        for (std::size_t platz = 0; platz < zwei.size(); ++platz)
            belegung.Setze(richtung, platz, zwei[platz]);
    return belegung;
}

} // namespace

class TestTastenwahl : public QObject {
    Q_OBJECT

    static Tastenfeld* Feld(Tastenwahl& dialog, Tastenbelegung::Richtung richtung, int platz)
    {
        // The name is made of the direction's enum value and a place that counts from 1, while
        // Setze and Von count from 0: field 1 shows Von(richtung)[0]. A name that matches no child
        // gives null, which the callers do not expect.
        return dialog.findChild<Tastenfeld*>(QStringLiteral("Taste%1_%2").arg(int(richtung)).arg(platz));
    }
    static QString Meldung(Tastenwahl& dialog) { return dialog.findChild<QLabel*>("Meldung")->text(); }

private slots:
    void gespeicherterText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("eine Taste") << "A" << "A";
        QTest::newRow("zwei Tasten") << "A H" << "A H";
        // The comma is a key here, because spaces separate the keys; inside "A,B" below it joins
        // two keys into a sequence, and that entry is dropped whole.
        QTest::newRow("Sonderzeichen und Namen") << ", Space" << ", Space";
        QTest::newRow("drei Tasten: die dritte fällt weg") << "A H Left" << "A H";
        // A refused entry does not use up a place or end the reading: Ctrl+A goes, H stays.
        QTest::newRow("mit Strg") << "Ctrl+A H" << "H";
        QTest::newRow("Folge von Tasten") << "A,B" << "";
        QTest::newRow("unbekannter Name") << "Taste17 Q" << "Q";
        QTest::newRow("zweimal dieselbe") << "Q Q" << "Q";
        QTest::newRow("leer") << "" << "";
        // The name must match in case as well; a lower-case letter is not read as its key.
        QTest::newRow("klein geschrieben") << "a" << "";
    }

    // What the file holds is taken only as the program writes it: single
    // keys without modifiers, two at most, none twice.
    void gespeicherterText()
    {
        QFETCH(QString, text);
        QFETCH(QString, gelesen);
        Tastenbelegung belegung;
        belegung.LiesText(Tastenbelegung::Oben, text);
        QCOMPARE(belegung.Text(Tastenbelegung::Oben), gelesen);
        // Reading one direction must leave the others untouched.
        QCOMPARE(belegung.Text(Tastenbelegung::Links), QString());
    }

    // A key another direction already holds stays with that direction.
    void eineTasteLenktNurEineRichtung()
    {
        Tastenbelegung belegung;
        belegung.LiesText(Tastenbelegung::Links, QStringLiteral("A"));
        // A is already held by Links, so only D is left of the two. The order of the two calls
        // matters: whichever direction is read first keeps the key.
        belegung.LiesText(Tastenbelegung::Rechts, QStringLiteral("A D"));
        QCOMPARE(belegung.Text(Tastenbelegung::Rechts), QStringLiteral("D"));
        QCOMPARE(belegung.RichtungVon(Qt::Key_A), std::optional(Tastenbelegung::Links));
        QCOMPARE(belegung.RichtungVon(Qt::Key_D), std::optional(Tastenbelegung::Rechts));
        QCOMPARE(belegung.RichtungVon(Qt::Key_Q), std::nullopt);
    }

    void vorlagen_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<Tastenbelegung>("belegung");
        QTest::newRow("Pfeiltasten") << "Pfeiltasten" << Tastenbelegung::Pfeiltasten();
        QTest::newRow("WASD") << "Wasd"
                              << Belegung({{Tastenbelegung::Links, {Qt::Key_A, 0}},
                                           {Tastenbelegung::Oben, {Qt::Key_W, 0}},
                                           {Tastenbelegung::Rechts, {Qt::Key_D, 0}},
                                           {Tastenbelegung::Unten, {Qt::Key_S, 0}}});
        QTest::newRow("HJKL") << "Hjkl"
                              << Belegung({{Tastenbelegung::Links, {Qt::Key_H, 0}},
                                           {Tastenbelegung::Oben, {Qt::Key_K, 0}},
                                           {Tastenbelegung::Rechts, {Qt::Key_L, 0}},
                                           {Tastenbelegung::Unten, {Qt::Key_J, 0}}});
    }

    // A preset replaces every key chosen before and shows in the fields.
    void vorlagen()
    {
        QFETCH(QString, knopf);
        QFETCH(Tastenbelegung, belegung);
        // Both places of Links are filled with keys that no preset uses, so anything left over
        // from before would show up in the comparisons below.
        Tastenwahl dialog(Belegung({{Tastenbelegung::Links, {Qt::Key_Q, Qt::Key_E}}}), {});
        dialog.findChild<QPushButton*>(knopf)->click();
        QCOMPARE(dialog.Belegung(), belegung);
        QCOMPARE(Feld(dialog, Tastenbelegung::Oben, 1)->text(), Tastenname(belegung.Von(Tastenbelegung::Oben)[0]));
        // This place held E when the dialog opened. The presets give Links one key at most, so the
        // field must now be empty.
        QCOMPARE(Feld(dialog, Tastenbelegung::Links, 2)->text(), QString());
    }

    void tasteDruecken_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
        QTest::addColumn<bool>("genommen");
        QTest::addColumn<QString>("meldung");
        const Qt::KeyboardModifiers ohne;
        QTest::newRow("freie Taste") << int(Qt::Key_J) << ohne << true << "";
        // Shift is ignored and the bare key is stored, unlike Ctrl in the last row, where nothing
        // is taken and no message appears.
        QTest::newRow("mit Umschalt") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << "";
        QTest::newRow("Taste eines Menübefehls") << int(Qt::Key_P) << ohne << false
                                                 << "P gehört schon zu „Spiel anhalten“.";
        QTest::newRow("schon nach oben")
            << int(Qt::Key_W) << ohne << false << "W lenkt schon nach oben.";
        QTest::newRow("Pfeil einer anderen Richtung")
            << int(Qt::Key_Up) << ohne << false << "Die Pfeiltasten lenken immer in ihre eigene Richtung.";
        QTest::newRow("Pfeil der eigenen Richtung") << int(Qt::Key_Left) << ohne << true << "";
        // The whole keypad is refused, not just the four digits that steer: 7 is none of them and
        // still gets the message.
        QTest::newRow("Ziffernblock")
            << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
            << "Der Ziffernblock lenkt schon mit 8, 4, 6 und 2.";
        QTest::newRow("mit Strg bleibt dem Dialog") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                    << false << "";
    }

    // A key pressed in a field becomes that field's key, unless the game
    // needs it for something else: then the field keeps its key, and the
    // reason stands under the fields and with the field for a screen reader.
    void tasteDruecken()
    {
        QFETCH(int, taste);
        QFETCH(Qt::KeyboardModifiers, zusatz);
        QFETCH(bool, genommen);
        QFETCH(QString, meldung);
        const Tastenbelegung vorher = Belegung({{Tastenbelegung::Links, {Qt::Key_A, 0}},
                                                {Tastenbelegung::Oben, {Qt::Key_W, 0}}});
        // The second argument maps keys already in use to the command that has them; its text
        // turns up in the message for P.
        Tastenwahl dialog(vorher, {{Qt::Key_P, QStringLiteral("Spiel anhalten")}});
        Tastenfeld* feld = Feld(dialog, Tastenbelegung::Links, 1);
        QTest::keyClick(feld, Qt::Key(taste), zusatz);
        // Links starts with A. A free J replaces it in the dialog and in the field; a refused W
        // leaves A in both.
        QCOMPARE(dialog.Belegung().Von(Tastenbelegung::Links)[0], genommen ? taste : int(Qt::Key_A));
        QCOMPARE(feld->Taste(), genommen ? taste : int(Qt::Key_A));
        QCOMPARE(Meldung(dialog), meldung);
        QCOMPARE(feld->accessibleDescription(), meldung);
    }

    // Delete frees a field; Tab, Enter and Esc keep their work.
    void entfUndTab()
    {
        Tastenwahl dialog(Tastenbelegung::Wasd(), {});
        // The focus can only move between fields in a window that is shown, so the Tab check below
        // depends on waiting for it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Tastenfeld* feld = Feld(dialog, Tastenbelegung::Links, 1);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Delete);
        QCOMPARE(dialog.Belegung().Von(Tastenbelegung::Links)[0], 0);
        QCOMPARE(feld->text(), QString());
        QTest::keyClick(feld, Qt::Key_Tab);
        // Had Tab been taken as a key, it would stand in a field; instead the second place is
        // still free and the focus has moved on.
        QCOMPARE(dialog.Belegung().Von(Tastenbelegung::Links)[1], 0);
        QVERIFY(!feld->hasFocus());
        // Return goes to whichever widget Tab led to and must still accept the dialog. The result
        // of a dialog not yet closed is 0, so Accepted can only come from this key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestTastenwahl)
#include "test_tastenwahl.moc"
