// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals that end a program reach the game as an event instead of
// ending it on the spot; one that the starter ignored stays ignored, and
// once the object is gone each signal does what it did before.
#include "system/Endesignale.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace wuxo;

namespace {

void (*Behandlung(int signal))(int)
{
    struct sigaction aktion {};
    sigaction(signal, nullptr, &aktion);
    return aktion.sa_handler;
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
};

QTEST_GUILESS_MAIN(TestEndesignale)
#include "test_endesignale.moc"
