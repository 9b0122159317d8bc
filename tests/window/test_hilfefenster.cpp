// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfefenster.h"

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
