// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/AppPfad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wuxo;

namespace {

// The plain layout of `cmake --install` and Debian's layout for games, as the
// build computes them from its install folders.
struct Anordnung {
    const char* DatenVomProgramm;
    const char* DatenInWurzel;
};
constexpr Anordnung Gewoehnlich{"../share/wuxo", "wuxo"};
constexpr Anordnung Spiele{"../share/games/wuxo", "games/wuxo"};

} // namespace

class TestAppPfad : public QObject {
    Q_OBJECT

private slots:
    // Each row lays out a program tree under a temporary root: the layout it
    // was built for, the folder the executable runs from, the desktop's data
    // folders, the files put into the tree, and where the program must find
    // each of its data files.
    void FindetJedeDateiWoSieLiegt_data()
    {
        QTest::addColumn<QString>("datenVomProgramm");
        QTest::addColumn<QString>("datenInWurzel");
        QTest::addColumn<QString>("programmordner");
        QTest::addColumn<QStringList>("datenwurzeln");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("erwartet");  // WUXO.HTML, STEP.WAV, ENDE.WAV

        const auto zeile = [](const char* name, Anordnung anordnung, const char* programmordner,
                              const QStringList& datenwurzeln, const QStringList& dateien,
                              const QStringList& erwartet) {
            QTest::newRow(name) << anordnung.DatenVomProgramm << anordnung.DatenInWurzel << programmordner
                                << datenwurzeln << dateien << erwartet;
        };
        const QStringList desktop{"home/ich/.local/share", "usr/local/share", "usr/share"};

        zeile("build tree", Gewoehnlich, "build/bin", desktop,
              {"build/bin/wuxo", "build/bin/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"},
              {"build/bin/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"});
        zeile("installed", Gewoehnlich, "usr/bin", desktop,
              {"usr/bin/wuxo", "usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV", "usr/share/wuxo/ENDE.WAV"},
              {"usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV", "usr/share/wuxo/ENDE.WAV"});
        zeile("installed in the games layout", Spiele, "usr/games", desktop,
              {"usr/games/wuxo", "usr/share/games/wuxo/WUXO.HTML", "usr/share/games/wuxo/STEP.WAV",
               "usr/share/games/wuxo/ENDE.WAV"},
              {"usr/share/games/wuxo/WUXO.HTML", "usr/share/games/wuxo/STEP.WAV", "usr/share/games/wuxo/ENDE.WAV"});
        // A moved tree uses its own files, not those of another install the
        // desktop knows of.
        zeile("prefix moved, another install on the system", Gewoehnlich, "opt/spiele/wuxo/bin", desktop,
              {"opt/spiele/wuxo/bin/wuxo", "opt/spiele/wuxo/share/wuxo/WUXO.HTML",
               "opt/spiele/wuxo/share/wuxo/STEP.WAV", "opt/spiele/wuxo/share/wuxo/ENDE.WAV",
               "usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/STEP.WAV", "usr/share/wuxo/ENDE.WAV"},
              {"opt/spiele/wuxo/share/wuxo/WUXO.HTML", "opt/spiele/wuxo/share/wuxo/STEP.WAV",
               "opt/spiele/wuxo/share/wuxo/ENDE.WAV"});
        zeile("games layout moved, another install on the system", Spiele, "tmp/paket/usr/games", desktop,
              {"tmp/paket/usr/games/wuxo", "tmp/paket/usr/share/games/wuxo/WUXO.HTML",
               "tmp/paket/usr/share/games/wuxo/STEP.WAV", "tmp/paket/usr/share/games/wuxo/ENDE.WAV",
               "usr/share/games/wuxo/WUXO.HTML", "usr/share/games/wuxo/STEP.WAV", "usr/share/games/wuxo/ENDE.WAV"},
              {"tmp/paket/usr/share/games/wuxo/WUXO.HTML", "tmp/paket/usr/share/games/wuxo/STEP.WAV",
               "tmp/paket/usr/share/games/wuxo/ENDE.WAV"});
        // A program copied away from its tree falls back on the desktop's
        // data folders, the user's own first.
        zeile("program copied away, data in the desktop's folders", Spiele, "home/ich/bin", desktop,
              {"home/ich/bin/wuxo", "home/ich/.local/share/games/wuxo/STEP.WAV", "usr/share/games/wuxo/WUXO.HTML",
               "usr/share/games/wuxo/STEP.WAV", "usr/local/share/games/wuxo/ENDE.WAV",
               "usr/share/games/wuxo/ENDE.WAV"},
              {"usr/share/games/wuxo/WUXO.HTML", "home/ich/.local/share/games/wuxo/STEP.WAV",
               "usr/local/share/games/wuxo/ENDE.WAV"});
        // A missing help costs the help, not the sounds beside the program.
        zeile("help missing, sounds beside", Gewoehnlich, "build/bin", desktop,
              {"build/bin/wuxo", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"},
              {"build/share/wuxo/WUXO.HTML", "build/bin/STEP.WAV", "build/bin/ENDE.WAV"});
        zeile("one sound beside, the rest installed", Gewoehnlich, "usr/bin", desktop,
              {"usr/bin/STEP.WAV", "usr/share/wuxo/WUXO.HTML", "usr/share/wuxo/ENDE.WAV"},
              {"usr/share/wuxo/WUXO.HTML", "usr/bin/STEP.WAV", "usr/share/wuxo/ENDE.WAV"});
        // A folder under a file's name is not the file, wherever it stands.
        zeile("folders in the help's place", Spiele, "usr/games", desktop,
              {"usr/games/WUXO.HTML/", "usr/share/games/wuxo/WUXO.HTML/", "usr/share/games/wuxo/STEP.WAV",
               "usr/local/share/games/wuxo/WUXO.HTML"},
              {"usr/local/share/games/wuxo/WUXO.HTML", "usr/share/games/wuxo/STEP.WAV",
               "usr/share/games/wuxo/ENDE.WAV"});
        zeile("nowhere", Spiele, "leer/games", desktop, {"leer/games/wuxo"},
              {"leer/share/games/wuxo/WUXO.HTML", "leer/share/games/wuxo/STEP.WAV",
               "leer/share/games/wuxo/ENDE.WAV"});
    }

    void FindetJedeDateiWoSieLiegt()
    {
        QFETCH(QString, datenVomProgramm);
        QFETCH(QString, datenInWurzel);
        QFETCH(QString, programmordner);
        QFETCH(QStringList, datenwurzeln);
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
        QStringList wurzeln;
        for (const QString& datenwurzel : datenwurzeln)
            wurzeln << praefix.filePath(datenwurzel);

        const QStringList namen{"WUXO.HTML", "STEP.WAV", "ENDE.WAV"};
        // Callers may or may not end the folders with a slash.
        for (const char* schluss : {"", "/"}) {
            const QStringList ordner =
                Datenordner(praefix.filePath(programmordner) + schluss, datenVomProgramm + schluss, wurzeln,
                            datenInWurzel + schluss);
            for (qsizetype i = 0; i < namen.size(); ++i)
                QCOMPARE(AppDateiIn(ordner, namen[i]), praefix.filePath(erwartet[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestAppPfad)
#include "test_apppfad.moc"
