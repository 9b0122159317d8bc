// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/AppPfad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wuxo;

class TestAppPfad : public QObject {
    Q_OBJECT

private slots:
    // Each row lays out a program tree under a temporary prefix: the folder
    // the executable runs from, the files put into it, and where the program
    // must find each of its data files.
    void FindetJedeDateiWoSieLiegt_data()
    {
        QTest::addColumn<QString>("programmordner");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("erwartet");  // WUXO.HTML, STEP.WAV, ENDE.WAV

        QTest::newRow("build tree")
            << "build/bin"
            << QStringList{"build/bin/wuxo", "build/bin/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"}
            << QStringList{"build/bin/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"};
        QTest::newRow("installed")
            << "usr/bin"
            << QStringList{"usr/bin/wuxo", "usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV",
                           "usr/share/wuxo/ENDE.WAV"}
            << QStringList{"usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV", "usr/share/wuxo/ENDE.WAV"};
        QTest::newRow("installed under a moved prefix")
            << "opt/spiele/wuxo/bin" << QStringList{"opt/spiele/wuxo/bin/wuxo", "opt/spiele/wuxo/share/wuxo/WUXO.HTML"}
            << QStringList{"opt/spiele/wuxo/share/wuxo/WUXO.HTML", "opt/spiele/wuxo/share/wuxo/STEP.WAV",
                           "opt/spiele/wuxo/share/wuxo/ENDE.WAV"};
        // A missing help costs the help, not the sounds beside the program.
        QTest::newRow("help missing, sounds beside")
            << "build/bin" << QStringList{"build/bin/wuxo", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"}
            << QStringList{"build/share/wuxo/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"};
        QTest::newRow("one sound beside, the rest installed")
            << "usr/bin" << QStringList{"usr/bin/STEP.WAV", "usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/ENDE.WAV"}
            << QStringList{"usr/share/wuxo/WUXO.HTML", "usr/bin/STEP.WAV", "usr/share/wuxo/ENDE.WAV"};
        // A folder under a file's name beside the program is not the file.
        QTest::newRow("folder in the help's place")
            << "usr/bin" << QStringList{"usr/bin/WUXO.HTML/", "usr/share/wuxo/WUXO.HTML"}
            << QStringList{"usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV", "usr/share/wuxo/ENDE.WAV"};
        QTest::newRow("neither")
            << "leer/bin" << QStringList{"leer/bin/wuxo"}
            << QStringList{"leer/share/wuxo/WUXO.HTML", "leer/share/wuxo/STEP.WAV", "leer/share/wuxo/ENDE.WAV"};
    }

    void FindetJedeDateiWoSieLiegt()
    {
        QFETCH(QString, programmordner);
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, erwartet);

        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QDir praefix(wurzel.path());
        for (const QString& datei : dateien) {
            QVERIFY(praefix.mkpath(QFileInfo(datei).path()));
            if (datei.endsWith(u'/')) {
                QVERIFY(praefix.mkpath(datei));
                continue;
            }
            QFile f(praefix.filePath(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        const QStringList namen{"WUXO.HTML", "STEP.WAV", "ENDE.WAV"};
        for (qsizetype i = 0; i < namen.size(); ++i) {
            QCOMPARE(AppDateiIn(praefix.filePath(programmordner), namen[i]), praefix.filePath(erwartet[i]));
            // Callers may or may not end the folder with a slash.
            QCOMPARE(AppDateiIn(praefix.filePath(programmordner) + "/", namen[i]), praefix.filePath(erwartet[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestAppPfad)
#include "test_apppfad.moc"
