// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfefenster.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

using namespace wuxo;

class TestHilfefenster : public QObject {
    Q_OBJECT

private slots:
    // The text shown for a help file that is there, is missing, or is a
    // folder.
    void ZeigtDieHilfeOderSagtWasFehlt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("erwartet");

        const QStringList fehlt{"nicht gefunden", "/WUXO.HTML"};
        QTest::newRow("file present") << "datei" << QStringList{"Spielregeln", "Äpfel für die Schlange", "größer"};
        QTest::newRow("file missing") << "fehlt" << fehlt;
        QTest::newRow("folder in its place") << "ordner" << fehlt;
        // Nobody writes to it: opened as a file, it would never answer.
        QTest::newRow("pipe in its place") << "fifo" << fehlt;
    }

    void ZeigtDieHilfeOderSagtWasFehlt()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, erwartet);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        if (art == "ordner") {
            QVERIFY(QDir(ordner.path()).mkdir("WUXO.HTML"));
        } else if (art == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(ordner.filePath("WUXO.HTML")).constData(), 0600), 0);
        } else if (art == "datei") {
            QFile datei(ordner.filePath("WUXO.HTML"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Hilfe</title></head>"
                        "<body><h1>Spielregeln</h1><p>Äpfel für die Schlange machen sie größer.</p></body></html>");
        }

        Hilfefenster fenster(ordner.filePath("WUXO.HTML"));
        const QString text = fenster.findChild<QTextBrowser*>()->toPlainText();
        for (const QString& teil : erwartet)
            QVERIFY2(text.contains(teil), qPrintable(text));
    }

    // A screen reader meets a window, and a page whose tables read as rows
    // of text, one line a row and a tab between cells, with nothing in it a
    // voice cannot speak; every offset still names the page's own place.
    void LiestSichAlsFensterMitTextUndTabellen()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QFile datei(ordner.filePath("WUXO.HTML"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Hilfe</title></head><body>"
                    "<h2>Tasten</h2><table border=\"1\"><tr><th>Taste</th><th>Wirkung</th></tr>"
                    "<tr><td>F1</td><td>Hilfe&nbsp;(diese Seite)</td></tr>"
                    "<tr><td>F2</td><td><table><tr><td>Neues</td><td>Spiel</td></tr></table></td></tr></table>"
                    "<p>Viel Spa\xc3\x9f</p></body></html>");
        datei.close();

        Hilfefenster fenster(datei.fileName());
        fenster.Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&fenster);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::Window);
        QCOMPARE(zugang->text(QAccessible::Name), QString("Hilfe"));

        auto* browser = fenster.findChild<QTextBrowser*>();
        QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(browser);
        QVERIFY(seite && seite->textInterface());
        QCOMPARE(seite->parent()->object(), &fenster);
        QVERIFY(seite->state().readOnly);
        QAccessibleTextInterface* text = seite->textInterface();
        QCOMPARE(text->characterCount(), browser->document()->characterCount() - 1);
        const QString gelesen = text->text(0, text->characterCount());
        QCOMPARE(gelesen.size(), text->characterCount());
        for (const QChar zeichen : gelesen)
            QVERIFY2(zeichen.isPrint() || zeichen == u'\n' || zeichen == u'\t',
                     qPrintable(QString("U+%1 in %2").arg(zeichen.unicode(), 4, 16, QChar(u'0')).arg(gelesen)));
        for (const char* zeile : {"\nTaste\tWirkung\n", "\nF1\tHilfe (diese Seite)\n", "\nF2\t\nNeues\tSpiel\n",
                                  "\nViel Spa\xc3\x9f"})
            QVERIFY2(gelesen.contains(QString::fromUtf8(zeile)), qPrintable(gelesen));

        // A line of the table as the reader asks for it, and the caret where
        // the reader puts it.
        const int f1 = gelesen.indexOf("F1");
        int anfang = -1, ende = -1;
        QCOMPARE(text->textAtOffset(f1 + 1, QAccessible::LineBoundary, &anfang, &ende).trimmed(),
                 QString("F1\tHilfe (diese Seite)"));
        text->setCursorPosition(f1);
        QCOMPARE(browser->textCursor().position(), f1);
        QCOMPARE(browser->document()->characterAt(f1), QChar(u'F'));
        QVERIFY(!text->characterRect(f1).isEmpty());
    }

    void SchliesstMitEscapeUndKommtWieder()
    {
        QTemporaryDir ordner;
        Hilfefenster fenster(ordner.filePath("WUXO.HTML"));
        fenster.Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(fenster.windowTitle().contains("Hilfe"));

        QTest::keyClick(fenster.findChild<QTextBrowser*>(), Qt::Key_Escape);
        QVERIFY(!fenster.isVisible());

        // A second F1 brings it back after closing, and out of the task bar.
        fenster.Zeige();
        QVERIFY(fenster.isVisible());
        fenster.showMinimized();
        fenster.Zeige();
        QVERIFY(fenster.isVisible());
        QVERIFY(!fenster.isMinimized());
    }
};

QTEST_MAIN(TestHilfefenster)
#include "test_hilfefenster.moc"
