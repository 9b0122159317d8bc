// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

namespace {

// The program under test, handed over by CMake.
QString Programm;

} // namespace

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    // The program runs without any display: a window it tried to open would
    // make it fail, so an answer with status 0 shows that nothing but the
    // answer was started.
    void BeantwortetOptionenOhneFensterUndStartetSonstNichts_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");  // a part of what stdout shows
        QTest::addColumn<QString>("fehler");   // a part of what stderr shows

        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--version" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Ohne Optionen öffnet es sein Fenster" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Wuxo " WUXO_VERSION "\n" << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "Wuxo " WUXO_VERSION "\n" << "";
        QTest::newRow("help wins over an argument") << QStringList{"datei", "--help"} << 0 << "--help" << "";
        QTest::newRow("unknown option") << QStringList{"--vollbild"} << 1 << "" << "vollbild";
        QTest::newRow("argument") << QStringList{"spielstand.txt"} << 1 << "" << "spielstand.txt";
    }

    void BeantwortetOptionenOhneFensterUndStartetSonstNichts()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);

        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* anzeige : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            umgebung.remove(anzeige);
        umgebung.insert("LC_ALL", "C.UTF-8");
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.start(Programm, argumente);
        QVERIFY2(programm.waitForFinished(30000), "the program did not end");
        const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
        const QString err = QString::fromUtf8(programm.readAllStandardError());
        const QString bericht = "stdout: " + aus + "\nstderr: " + err;

        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QVERIFY2(programm.exitCode() == status, qPrintable(bericht));
        QVERIFY2(aus.contains(ausgabe), qPrintable(bericht));
        QVERIFY2(err.contains(fehler), qPrintable(bericht));
        if (status != 0)
            QVERIFY2(aus.isEmpty(), qPrintable(bericht));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    Programm = anwendung.arguments().value(1);
    TestBefehlszeile test;
    return QTest::qExec(&test, QStringList{anwendung.arguments().constFirst()});
}

#include "test_befehlszeile.moc"
