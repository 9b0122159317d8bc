// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals that end a program reach the game as an event instead of
// ending it on the spot; one that the starter ignored stays ignored, and
// once the object is gone each signal does what it did before. A program
// whose event loop is stuck still ends on a signal, and one that is merely
// slow to end is given the time.
#include "system/Endesignale.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <csignal>
#include <unistd.h>

using namespace wuxo;

namespace {

void (*Behandlung(int signal))(int)
{
    struct sigaction aktion {};
    sigaction(signal, nullptr, &aktion);
    return aktion.sa_handler;
}

// This program again, as a program that takes the signals and gets SIGTERM:
// its window's thread then stands still in `stillstand`, or its end takes
// `ende` after the event loop has taken the signal up.
const char* const Fallvariable = "WUXO_TEST_ENDESIGNALE_FALL";

int Fall(int argc, char* argv[], const QByteArray& fall)
{
    QCoreApplication anwendung(argc, argv);
    Endesignale endesignale;
    QObject::connect(&endesignale, &Endesignale::Empfangen, &anwendung, [] {
        QThread::sleep(3);
        QCoreApplication::exit(0);
    });
    std::raise(SIGTERM);
    if (fall == "stillstand") {
        for (;;)
            ::pause();
    }
    return QCoreApplication::exec();
}

} // namespace

class TestEndesignale : public QObject {
    Q_OBJECT

private slots:
    void signale_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("ignoriert");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGINT") << SIGINT << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGINT, beim Start ignoriert") << SIGINT << true;
        QTest::newRow("SIGHUP, beim Start ignoriert (nohup)") << SIGHUP << true;
    }

    void signale()
    {
        QFETCH(int, signal);
        QFETCH(bool, ignoriert);
        const auto vorher = ignoriert ? SIG_IGN : SIG_DFL;
        std::signal(signal, vorher);
        {
            Endesignale endesignale;
            QSignalSpy empfangen(&endesignale, &Endesignale::Empfangen);
            // Without the object's handler a signal that is not ignored ends
            // this test here.
            QCOMPARE(std::raise(signal), 0);
            if (ignoriert) {
                // The byte a handler writes is in the pipe before raise()
                // returns, and one round of events reads it.
                QCoreApplication::processEvents();
                QCOMPARE(empfangen.count(), 0);
            } else {
                QTRY_COMPARE(empfangen.count(), 1);
            }
        }
        QVERIFY(Behandlung(signal) == vorher);
        std::signal(signal, SIG_DFL);
    }

    void endetAuchOhneEreignisschleife_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QProcess::ExitStatus>("wie");
        QTest::addColumn<int>("status");
        QTest::newRow("the event loop stands still") << "stillstand" << QProcess::CrashExit << SIGTERM;
        QTest::newRow("the end takes 3 s") << "ende" << QProcess::NormalExit << 0;
    }

    // The signal ends a program whose event loop never takes it up, as it
    // would without the handler; an end that is on its way is not cut short.
    void endetAuchOhneEreignisschleife()
    {
        QFETCH(QString, fall);
        QFETCH(QProcess::ExitStatus, wie);
        QFETCH(int, status);
        QProcess programm;
        programm.setProcessChannelMode(QProcess::ForwardedChannels);
        auto umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(Fallvariable, fall);
        programm.setProcessEnvironment(umgebung);
        programm.start(QCoreApplication::applicationFilePath());
        QVERIFY(programm.waitForStarted());
        QElapsedTimer uhr;
        uhr.start();
        const bool beendet = programm.waitForFinished(30'000);
        if (!beendet) {
            programm.kill();
            programm.waitForFinished();
        }
        QVERIFY2(beendet, "the program runs on after SIGTERM");
        qInfo("ended after %lld ms", static_cast<long long>(uhr.elapsed()));
        QCOMPARE(programm.exitStatus(), wie);
        QCOMPARE(programm.exitCode(), status);
    }
};

int main(int argc, char* argv[])
{
    if (const QByteArray fall = qgetenv(Fallvariable); !fall.isEmpty())
        return Fall(argc, argv, fall);
    QCoreApplication anwendung(argc, argv);
    TestEndesignale test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_endesignale.moc"
