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
    // must look for its sounds and help.
    void FindetDieDatenDesProgramms_data()
    {
        QTest::addColumn<QString>("programmordner");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("build tree") << "build/bin" << QStringList{"build/bin/wuxo", "build/bin/WUXO.HTML", "build/bin/STEP.WAV"}
                                    << "build/bin/";
        QTest::newRow("installed") << "usr/bin" << QStringList{"usr/bin/wuxo", "usr/share/wuxo/WUXO.HTML"}
                                   << "usr/share/wuxo/";
        QTest::newRow("installed under a moved prefix")
            << "opt/spiele/wuxo/bin" << QStringList{"opt/spiele/wuxo/bin/wuxo", "opt/spiele/wuxo/share/wuxo/WUXO.HTML"}
            << "opt/spiele/wuxo/share/wuxo/";
        // Sounds alone do not mark the build tree: the help file does.
        QTest::newRow("sounds beside but help installed")
            << "usr/bin" << QStringList{"usr/bin/STEP.WAV", "usr/share/wuxo/WUXO.HTML"} << "usr/share/wuxo/";
        QTest::newRow("neither") << "leer/bin" << QStringList{"leer/bin/wuxo"} << "leer/share/wuxo/";
    }

    void FindetDieDatenDesProgramms()
    {
        QFETCH(QString, programmordner);
        QFETCH(QStringList, dateien);
        QFETCH(QString, erwartet);

        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QDir praefix(wurzel.path());
        for (const QString& datei : dateien) {
            QVERIFY(praefix.mkpath(QFileInfo(datei).path()));
            QFile f(praefix.filePath(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QCOMPARE(AppPfadFuer(praefix.filePath(programmordner)), praefix.filePath(erwartet));
        // Callers may or may not end the folder with a slash.
        QCOMPARE(AppPfadFuer(praefix.filePath(programmordner) + "/"), praefix.filePath(erwartet));
    }
};

QTEST_GUILESS_MAIN(TestAppPfad)
#include "test_apppfad.moc"
