// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Datendatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace wuxo;

// Runs LiesDatendatei against one kind of directory entry per row and checks whether it yields
// contents or nothing. The _data slot names the entry and the expected outcome. The test slot of
// the same name builds that entry in a fresh temporary folder, reads it with a 64-byte limit and
// compares.
class TestDatendatei : public QObject {
    Q_OBJECT

private slots:
    // Each row puts one kind of entry at the data path; a pipe nobody writes
    // to must come back at once instead of blocking the reader.
    void LiestNurRegulaereDateienBisZurGrenze_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gelesen");

        QTest::newRow("regular file at the limit") << "datei-grenze" << true;
        QTest::newRow("empty file") << "leer" << true;
        QTest::newRow("one byte over the limit") << "datei-zu-gross" << false;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("dangling link") << "link-ins-leere" << false;
        QTest::newRow("missing") << "fehlt" << false;
        QTest::newRow("folder") << "ordner" << false;
        QTest::newRow("pipe") << "fifo" << false;
        QTest::newRow("device") << "geraet" << false;
    }
    void LiestNurRegulaereDateienBisZurGrenze()
    {
        QFETCH(QString, art);
        QFETCH(bool, gelesen);
        // The limit is inclusive: the rows write 64 bytes, which must be read, and 65, which must
        // be refused.
        constexpr qint64 grenze = 64;

        const QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("STEP.WAV"));
        // Returns the outcome rather than checking it here, since a failing QVERIFY only returns
        // from the function it stands in. Size 0 still creates the file, because opening it for
        // writing is enough.
        const auto schreibe = [](const QString& datei, qint64 groesse) {
            QFile f(datei);
            return f.open(QIODevice::WriteOnly) && f.write(QByteArray(groesse, 'x')) == groesse;
        };
        // "fehlt" matches no branch, so the path stays empty for that row.
        if (art == "datei-grenze")
            QVERIFY(schreibe(pfad, grenze));
        else if (art == "leer")
            QVERIFY(schreibe(pfad, 0));
        else if (art == "datei-zu-gross")
            QVERIFY(schreibe(pfad, grenze + 1));
        else if (art == "link") {
            QVERIFY(schreibe(ordner.filePath("ziel"), 10));
            QVERIFY(QFile::link(ordner.filePath("ziel"), pfad));
        } else if (art == "link-ins-leere")
            QVERIFY(QFile::link(ordner.filePath("nirgends"), pfad));
        else if (art == "ordner")
            QVERIFY(QDir(ordner.path()).mkdir("STEP.WAV"));
        else if (art == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        else if (art == "geraet")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));

        const auto inhalt = LiesDatendatei(pfad, grenze);
        // An empty file must give a value of size 0, which is distinct from no value at all.
        QCOMPARE(inhalt.has_value(), gelesen);
        // QFileInfo follows links, so the link row compares with the target's 10 bytes.
        if (gelesen)
            QCOMPARE(inhalt->size(), QFileInfo(pfad).size());
    }
};

QTEST_GUILESS_MAIN(TestDatendatei)
#include "test_datendatei.moc"
