// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Klang.h"
#include "system/AppPfad.h"
#include "tests/klang/Einsaetze.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <ctime>
#include <memory>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace wuxo;

namespace {

std::atomic<bool> haltAn{false};
std::atomic<bool> gehalten{false};

void Halte(int)
{
    gehalten = true;
    const timespec weile{0, 1000000};
    while (haltAn)
        nanosleep(&weile, nullptr);
    gehalten = false;
}

// Holds the program's thread of the given name while this lives, as a busy
// machine may: a signal sent to that thread alone waits in its handler. The
// thread is caught while it waits for work, so it holds no lock of the
// program's.
class AngehaltenerFaden {
public:
    explicit AngehaltenerFaden(const QByteArray& name)
    {
        const pid_t faden = Faden(name);
        if (faden < 0)
            return;
        struct sigaction halten {};
        halten.sa_handler = Halte;
        sigemptyset(&halten.sa_mask);
        halten.sa_flags = SA_RESTART;
        sigaction(SIGUSR2, &halten, nullptr);
        const QDeadlineTimer frist(5000);
        while (!Wartet(faden) && !frist.hasExpired())
            QTest::qWait(5);
        haltAn = true;
        syscall(SYS_tgkill, getpid(), faden, SIGUSR2);
        while (!gehalten && !frist.hasExpired())
            QThread::usleep(100);
    }

    ~AngehaltenerFaden() { haltAn = false; }
    AngehaltenerFaden(const AngehaltenerFaden&) = delete;
    AngehaltenerFaden& operator=(const AngehaltenerFaden&) = delete;

    bool Angehalten() const { return gehalten; }

private:
    static pid_t Faden(const QByteArray& name)
    {
        for (const QString& faden : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(faden));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
                return faden.toInt();
        }
        return -1;
    }

    // Whether the thread sits in poll, waiting for work.
    static bool Wartet(pid_t faden)
    {
        QFile aufruf(QStringLiteral("/proc/self/task/%1/syscall").arg(faden));
        if (!aufruf.open(QIODevice::ReadOnly))
            return false;
        const long nummer = aufruf.readAll().split(' ').value(0).toLong();
#ifdef SYS_poll
        if (nummer == SYS_poll)
            return true;
#endif
        return nummer == SYS_ppoll;
    }
};

} // namespace

// Runs on a sound server of its own (tests/klang/mit_klangserver.sh) whose
// only sink is recorded into the file named by WUXO_AUFNAHME: what lands there
// is what a player would hear.
class TestKlang : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        aufnahme = qEnvironmentVariable("WUXO_AUFNAHME");
        QVERIFY2(!aufnahme.isEmpty(), "WUXO_AUFNAHME is missing: run it through tests/klang/mit_klangserver.sh");
        beginn = QFileInfo(aufnahme).size() & ~qint64{1};
    }

    // Whatever lies at the effects' places, starting returns at once and
    // playing returns without a fault; nothing that is not a sound is heard.
    void SpieltOhneFehlerWasEsGibt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("files missing") << "fehlt";
        QTest::newRow("files damaged") << "kaputt";
        QTest::newRow("files empty") << "leer";
        QTest::newRow("pipes in their place") << "fifo";
        QTest::newRow("files far too large") << "riesig";
    }

    void SpieltOhneFehlerWasEsGibt()
    {
        QFETCH(QString, art);
        for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV"}) {
            const QString pfad = ordner->filePath(name);
            QFile datei(pfad);
            if (art == "fifo")
                QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
            else if (art != "fehlt")
                QVERIFY(datei.open(QIODevice::WriteOnly));
            if (art == "kaputt")
                datei.write(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16));
            if (art == "riesig") {
                // A real sound at the start, then a gigabyte of nothing.
                QFile echt(AppDatei(name));
                QVERIFY(echt.open(QIODevice::ReadOnly));
                datei.write(echt.readAll());
                QVERIFY(datei.resize(qint64{1} << 30));
            }
        }

        Klang klang([this](const QString& datei) { return ordner->filePath(datei); });
        QSignalSpy verfuegbar(&klang, &Klang::VerfuegbarGeaendert);
        QElapsedTimer uhr;
        uhr.start();
        klang.Starte();
        QCOMPARE_LT(uhr.elapsed(), 1000);
        QTRY_COMPARE(verfuegbar.size(), 1);
        QCOMPARE(verfuegbar.front().front().toBool(), true);
        for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV", "UNBEKANNT.WAV", ""})
            klang.Spiele(QString::fromLatin1(name));
        // Anything played would be heard within a fraction of this.
        QTest::qWait(500);
        QCOMPARE(Einsaetze().size(), std::size_t(0));
    }

    // Sound is available exactly while a server is reachable.
    void MeldetObEinServerDaIst_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<bool>("verfuegbar");
        QTest::newRow("server running") << qgetenv("PULSE_SERVER") << true;
        QTest::newRow("no server") << QByteArray("unix:/nirgends/native") << false;
    }

    void MeldetObEinServerDaIst()
    {
        QFETCH(QByteArray, server);
        QFETCH(bool, verfuegbar);
        const QByteArray bisher = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", server);
        Klang klang(AppDatei);
        QSignalSpy meldungen(&klang, &Klang::VerfuegbarGeaendert);
        klang.Starte();
        QTRY_COMPARE(meldungen.size(), 1);
        qputenv("PULSE_SERVER", bisher);
        QCOMPARE(meldungen.front().front().toBool(), verfuegbar);
        QCOMPARE(klang.Verfuegbar(), verfuegbar);
    }

    // A server that is not there at the start, or does not answer, is
    // reported missing, found once the real one is at its socket, and then
    // heard.
    void FindetEinenServerDerSpaeterKommt_data()
    {
        QTest::addColumn<bool>("stumm");
        QTest::newRow("no socket") << false;
        QTest::newRow("a socket nobody answers at") << true;
    }

    void FindetEinenServerDerSpaeterKommt()
    {
        QFETCH(bool, stumm);
        const QByteArray bisher = qgetenv("PULSE_SERVER");
        QVERIFY(bisher.startsWith("unix:"));
        const QString spaeter = ordner->filePath("native");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(spaeter));
        const auto zurueck = qScopeGuard([&] { qputenv("PULSE_SERVER", bisher); });
        // Connections to it wait in its queue, taken by no one.
        int niemand = -1;
        const auto schliessen = qScopeGuard([&] {
            if (niemand >= 0)
                ::close(niemand);
        });
        if (stumm) {
            niemand = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            const QByteArray pfad = QFile::encodeName(spaeter);
            QVERIFY(std::size_t(pfad.size()) < sizeof adresse.sun_path);
            std::copy(pfad.begin(), pfad.end(), adresse.sun_path);
            QCOMPARE(::bind(niemand, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
            QCOMPARE(::listen(niemand, 8), 0);
        }
        Klang klang(AppDatei);
        QSignalSpy meldungen(&klang, &Klang::VerfuegbarGeaendert);
        klang.Starte();
        QTRY_COMPARE_WITH_TIMEOUT(meldungen.size(), 1, 20000);
        QCOMPARE(meldungen.front().front().toBool(), false);

        QFile::remove(spaeter);
        QVERIFY(QFile::link(QFile::decodeName(bisher.mid(5)), spaeter));
        // An attempt waiting at the silent socket fails as it closes.
        if (niemand >= 0)
            ::close(std::exchange(niemand, -1));
        QTRY_COMPARE_WITH_TIMEOUT(meldungen.size(), 2, 2000);
        QCOMPARE(meldungen.back().front().toBool(), true);
        QTRY_COMPARE(Stimmen(), 3);
        klang.Spiele("STEP.WAV");
        QCOMPARE(Gehoert(1, 5000), std::size_t(1));
    }

    // Played again and again, an effect is heard every time: more often than
    // the voices hold it together, so the room they get back counts.
    void ErklingtJedesMal()
    {
        Klang klang(AppDatei);
        QSignalSpy verfuegbar(&klang, &Klang::VerfuegbarGeaendert);
        klang.Starte();
        QTRY_VERIFY(klang.Verfuegbar());
        QTRY_COMPARE(Stimmen(), 3);
        for (int mal = 1; mal <= 80; ++mal) {
            klang.Spiele("STEP.WAV");
            QCOMPARE(Gehoert(mal, 5000), std::size_t(mal));
        }
    }

    // An effect asked for while another rings plays over it: neither the one
    // ringing is cut off nor the new one dropped or held back, so the end
    // sound is heard for its whole second either way.
    void ErklingtUeberDemVorigen_data()
    {
        QTest::addColumn<QString>("erst");
        QTest::addColumn<QString>("dann");
        QTest::newRow("step over the end") << "ENDE.WAV" << "STEP.WAV";
        QTest::newRow("end over a step") << "STEP.WAV" << "ENDE.WAV";
        QTest::newRow("end over an end") << "ENDE.WAV" << "ENDE.WAV";
    }

    void ErklingtUeberDemVorigen()
    {
        QFETCH(QString, erst);
        QFETCH(QString, dann);
        Klang klang(AppDatei);
        klang.Starte();
        QTRY_VERIFY(klang.Verfuegbar());
        QTRY_COMPARE(Stimmen(), 3);
        klang.Spiele(erst);
        klang.Spiele(dann);
        QCOMPARE(Gehoert(1, 5000), std::size_t(1));
        QCOMPARE_GE(Einsaetze().front().DauerMs, 900);
        QCOMPARE_LE(Einsaetze().front().DauerMs, 1100);
    }

    // As many steps at once as there are voices sound together, each on a
    // voice of its own, not one after the other behind the first.
    void GleichzeitigeEffekteKlingenZusammen()
    {
        Klang klang(AppDatei);
        klang.Starte();
        QTRY_VERIFY(klang.Verfuegbar());
        QTRY_COMPARE(Stimmen(), 3);
        for (int mal = 0; mal < 3; ++mal)
            klang.Spiele("STEP.WAV");
        QCOMPARE(Gehoert(1, 5000), std::size_t(1));
        QCOMPARE_LE(Einsaetze().front().DauerMs, 110);
    }

    // Effects asked for while the sound thread cannot take them do not pile
    // up for it: no more wait than the voices play at once, so when it runs
    // again one step is heard, not a run of late steps.
    void WartendeEffekteSindBegrenzt()
    {
        Klang klang(AppDatei);
        klang.Starte();
        QTRY_VERIFY(klang.Verfuegbar());
        QTRY_COMPARE(Stimmen(), 3);
        {
            const AngehaltenerFaden angehalten("Wuxo-Klang");
            QVERIFY2(angehalten.Angehalten(), "the sound thread could not be held");
            for (int mal = 0; mal < 40; ++mal)
                klang.Spiele("STEP.WAV");
        }
        QCOMPARE(Gehoert(1, 5000), std::size_t(1));
        QCOMPARE(Gehoert(2, 1000), std::size_t(1));
        QCOMPARE_LE(Einsaetze().front().DauerMs, 200);
    }

    // Turned off, the voices stay until what they hold has been heard, then
    // leave the server; turned on again, they are back, and an effect asked
    // for at once waits for them.
    void SchliesstDieStimmenWennKeinerSieBraucht()
    {
        Klang klang(AppDatei);
        klang.Starte();
        QTRY_VERIFY(klang.Verfuegbar());
        QTRY_COMPARE(Stimmen(), 3);
        klang.Spiele("ENDE.WAV");
        klang.Schalte(false);
        QTRY_COMPARE_WITH_TIMEOUT(Stimmen(), 0, 20000);
        QCOMPARE(Einsaetze().size(), std::size_t(1));
        QCOMPARE_GE(Einsaetze().front().DauerMs, 900);

        klang.Schalte(true);
        klang.Spiele("STEP.WAV");
        QCOMPARE(Gehoert(2, 5000), std::size_t(2));
        QCOMPARE(Stimmen(), 3);
    }

private:
    // How many voices the server plays for this program.
    static int Stimmen()
    {
        QProcess pactl;
        pactl.start("pactl", {"list", "short", "sink-inputs"});
        if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
            return -1;
        return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
    }

    // The sounds heard once there are `anzahl`, or after `ms` of the clock:
    // QTRY counts its steps, and one look at a recording can take far longer
    // than a step on a busy machine.
    std::size_t Gehoert(std::size_t anzahl, int ms) const
    {
        const QDeadlineTimer frist(ms);
        std::size_t gehoert = Einsaetze().size();
        while (gehoert < anzahl && !frist.hasExpired()) {
            QTest::qWait(20);
            gehoert = Einsaetze().size();
        }
        return gehoert;
    }

    // The sounds recorded since the test began.
    std::vector<Einsatz> Einsaetze() const
    {
        QFile datei(aufnahme);
        if (!datei.open(QIODevice::ReadOnly) || !datei.seek(beginn))
            return {};
        const QByteArray bytes = datei.readAll();
        const std::span proben(reinterpret_cast<const std::int16_t*>(bytes.constData()), bytes.size() / 2);
        return FindeEinsaetze(proben, 1, 44100);
    }

    std::unique_ptr<QTemporaryDir> ordner;
    QString aufnahme;
    qint64 beginn = 0;
};

QTEST_GUILESS_MAIN(TestKlang)
#include "test_klang.moc"
