// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game with one list: each copy's save keeps what the other
// saved meanwhile, a copy that holds the lock cannot freeze the other, and a
// copy killed in the middle of a save leaves nothing that stops the next.
#include "Kopie.h"
#include "Speicherhilfen.h"

#include <QElapsedTimer>

using wuxo::Bestenliste;
using wuxo::Bestenlistenspeicher;
using speicher::Kopie;

class TestZweiKopien : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

private slots:
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        speicher::Speichere(speicher::voll);
    }

    void wechsel_data()
    {
        // Steps "A befehl" or "B befehl", each with the answer it must give
        // after "=>". "B weiter" lets B on from inside the lock, "B toete"
        // kills it there.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<Bestenliste>("nachher");
        const Bestenliste beide({{{"Anna", "9"}, {"Erste", "8"}, {"Bert", "7"}, {"Zweite", "6"}, {"Cleo", "5"}}});

        QTest::newRow("die Zweite speichert zuerst")
            << QStringList{"A lies", "B lies", "B speichere Zweite 6 => ok 3", "A speichere Erste 8 => ok 2"}
            << beide;
        QTest::newRow("die Erste speichert zuerst")
            << QStringList{"A lies", "B lies", "A speichere Erste 8 => ok 2", "B speichere Zweite 6 => ok 4"}
            << beide;
        QTest::newRow("während das Fenster der anderen offen ist, rückt deren Eintrag hinab")
            << QStringList{"A lies", "B speichere Zweite 6 => ok 3", "B speichere Dritte 7 => ok 3",
                           "A speichere Erste 6 => ok 5"}
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"Dritte", "7"}, {"Zweite", "6"}, {"Erste", "6"}}});
        QTest::newRow("während das Fenster der anderen offen ist, fällt deren Eintrag heraus")
            << QStringList{"A lies", "B speichere Zweite 6 => ok 3", "A speichere Erste 3 => ok -"}
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"Zweite", "6"}, {"Cleo", "5"}, {"Dora", "3"}}});
        QTest::newRow("wer im Schloss wartet, wird abgewiesen und versucht es wieder")
            << QStringList{"B speichere-halt Zweite 6 => im Schloss", "A speichere Erste 8 => fehler Gesperrt",
                           "B weiter => ok 3", "A speichere Erste 8 => ok 2"}
            << beide;
        QTest::newRow("Löschen, während die andere speichert")
            << QStringList{"B speichere-halt Zweite 6 => im Schloss", "A loesche => fehler Gesperrt",
                           "B weiter => ok 3", "A loesche => ok"}
            << Bestenliste();
        QTest::newRow("die andere speichert nach dem Löschen")
            << QStringList{"A lies", "B lies", "A loesche => ok", "B speichere Zweite 6 => ok 1"}
            << Bestenliste({{{"Zweite", "6"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}});
        QTest::newRow("im Schloss getötet")
            << QStringList{"B speichere-halt Zweite 6 => im Schloss", "B toete", "A speichere Erste 8 => ok 2"}
            << Bestenliste({{{"Anna", "9"}, {"Erste", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
    }

    // No entry is lost or doubled, whatever the order; none waits long.
    void wechsel()
    {
        QFETCH(QStringList, schritte);
        QFETCH(Bestenliste, nachher);
        Kopie a(QStringLiteral("A"));
        Kopie b(QStringLiteral("B"));
        for (const QString& schritt : schritte) {
            const QStringList teile = schritt.split(QStringLiteral(" => "));
            Kopie& kopie = teile[0].startsWith(u'A') ? a : b;
            const QByteArray befehl = teile[0].mid(2).toUtf8();
            if (befehl == "toete") {
                kopie.Toete();
                continue;
            }
            // "weiter" answers from inside the lock; every other step asks.
            kopie.Sende(befehl);
            const QByteArray antwort = kopie.Antwort();
            if (teile.size() > 1)
                QVERIFY2(antwort == teile[1].toUtf8(), qPrintable(schritt + ": " + antwort));
        }
        QCOMPARE(speicher::GespeicherteListe(), nachher);
        const auto wiederholungen = speicher::WiederholungenFalsch();
        QVERIFY2(!wiederholungen, qPrintable(wiederholungen.value_or(QString())));
        // A killed save leaves no temporary file that the next one keeps.
        const QStringList reste = QDir(QFileInfo(Bestenlistenspeicher::Datei()).path()).entryList(QDir::Files);
        QCOMPARE(reste, QStringList{"Wuxo.conf"});
    }
};

QTEST_GUILESS_MAIN(TestZweiKopien)
#include "test_zwei_kopien.moc"
