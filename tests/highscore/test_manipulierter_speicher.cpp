// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The store as a damaged or tampered configuration folder leaves it: whatever
// is put where the list or its lock belongs, even while the list is being
// read and saved, the game neither hangs nor writes anywhere but into the
// list's own file, and the list is either kept or saved as it should be.
#include "Speicherhilfen.h"

#include <QDateTime>
#include <QLockFile>

#include <atomic>
#include <cstdio>
#include <future>
#include <sys/wait.h>
#include <thread>

using namespace Qt::StringLiterals;
using wuxo::Bestenliste;
using wuxo::Einstellungsdatei;
using wuxo::Bestenlistenspeicher;
using wuxo::Speicherfehler;
using speicher::Unbrauchbar;

namespace {

// Runs `schritt` on a thread of its own. A step that does not end in time
// hangs, and a hanging test would hold up the whole run: the test program
// ends at once and says which step it was.
template <class Schritt>
auto InFrist(const char* was, Schritt schritt)
{
    using Ergebnis = std::invoke_result_t<Schritt>;
    auto aufgabe = std::make_shared<std::packaged_task<Ergebnis()>>(std::move(schritt));
    auto ergebnis = aufgabe->get_future();
    std::thread([aufgabe] { (*aufgabe)(); }).detach();
    if (ergebnis.wait_for(speicher::Frist) != std::future_status::ready)
        qFatal("%s hangs longer than %lld ms", was, static_cast<long long>(speicher::Frist.count()));
    return ergebnis.get();
}

const Bestenliste MitFritz({{{"Anna", "9"}, {"Fritz", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});

std::optional<Speicherfehler> SpeichereFritz()
{
    return Bestenlistenspeicher::Speichere([](Bestenliste& liste) { liste.Benenne(liste.TrageEin(8).value(), "Fritz"); });
}

// A lock as a copy of the game leaves it when it dies holding it.
void HinterlasseSperre(const QString& sperrdatei)
{
    const pid_t kind = fork();
    if (kind == 0) {
        QLockFile sperre(sperrdatei);
        _exit(sperre.tryLock() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(kind, &status, 0), kind);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFileInfo::exists(sperrdatei));
}

// An empty lock as a copy leaves it that is killed between making its lock
// and writing it, `alter` ago.
void HinterlasseLeereSperre(const QString& sperrdatei, std::chrono::milliseconds alter)
{
    QFile datei(sperrdatei);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addMSecs(-alter.count()), QFileDevice::FileModificationTime));
}

enum class Sperre { Ordner, Pipe, AndererRechner, BeendeterProzess, Unentfernbar, LeerUndAlt, LeerUndFrisch };

} // namespace

Q_DECLARE_METATYPE(Sperre)

class TestManipulierterSpeicher : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

    QString Liste() const { return Bestenlistenspeicher::Datei(); }
    QString Listenordner() const { return QFileInfo(Liste()).path(); }

private slots:
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        speicher::Speichere(speicher::voll);
    }

    void cleanup() { QFile::setPermissions(Listenordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

    void sperrdatei_data()
    {
        QTest::addColumn<Sperre>("art");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("Ordner") << Sperre::Ordner << false;
        QTest::newRow("Pipe") << Sperre::Pipe << false;
        QTest::newRow("von einem anderen Rechner") << Sperre::AndererRechner << false;
        QTest::newRow("eines beendeten Prozesses") << Sperre::BeendeterProzess << true;
        QTest::newRow("eines beendeten Prozesses, nicht zu entfernen") << Sperre::Unentfernbar << false;
        QTest::newRow("leer, älter als eine Sekunde") << Sperre::LeerUndAlt << true;
        QTest::newRow("leer, eben erst angelegt") << Sperre::LeerUndFrisch << false;
    }

    // Whatever holds the lock's place, the save ends at once: it either takes
    // over the lock of a copy that is gone, or tells why it cannot save. A
    // copy fills its lock the moment it makes it, so an empty lock older than
    // a second is one whose copy died in between.
    void sperrdatei()
    {
        QFETCH(Sperre, art);
        QFETCH(bool, gespeichert);
        const QString sperrdatei = Einstellungsdatei::Sperrdatei();
        switch (art) {
        case Sperre::Ordner: QVERIFY(QDir().mkpath(sperrdatei)); break;
        case Sperre::Pipe: QCOMPARE(mkfifo(QFile::encodeName(sperrdatei).constData(), 0600), 0); break;
        case Sperre::AndererRechner: {
            HinterlasseSperre(sperrdatei);
            QFile datei(sperrdatei);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QList<QByteArray> zeilen = datei.readAll().split('\n');
            datei.close();
            QVERIFY(zeilen.size() >= 3);
            zeilen[2] = "anderer-rechner";
            for (qsizetype kennung = 3; kennung < zeilen.size(); ++kennung)
                zeilen[kennung] = zeilen[kennung].isEmpty() ? QByteArray() : QByteArray(zeilen[kennung].size(), '0');
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(zeilen.join('\n'));
            break;
        }
        case Sperre::BeendeterProzess: HinterlasseSperre(sperrdatei); break;
        case Sperre::Unentfernbar:
            HinterlasseSperre(sperrdatei);
            QVERIFY(QFile::setPermissions(Listenordner(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Sperre::LeerUndAlt: HinterlasseLeereSperre(sperrdatei, std::chrono::milliseconds(1500)); break;
        case Sperre::LeerUndFrisch: HinterlasseLeereSperre(sperrdatei, std::chrono::milliseconds(0)); break;
        }
        const QString vorher = speicher::Art(sperrdatei);
        std::optional<Speicherfehler> fehler;
        {
            speicher::OhneRootVorrecht wieEinSpieler;
            fehler = InFrist("saving", SpeichereFritz);
        }
        QCOMPARE(fehler.has_value(), !gespeichert);
        QCOMPARE(speicher::Gespeichert(), gespeichert ? MitFritz : speicher::voll);
        QCOMPARE(speicher::Art(sperrdatei), gespeichert ? u"nothing"_s : vorher);
    }

    void tauschZwischenPruefungUndGebrauch_data()
    {
        QTest::addColumn<Unbrauchbar>("art");
        QTest::newRow("Pipe") << Unbrauchbar::Pipe;
        QTest::newRow("Verweis ins Leere") << Unbrauchbar::VerweisInsLeere;
        QTest::newRow("Verweisschleife") << Unbrauchbar::Verweisschleife;
        if (geteuid() == 0) {
            QTest::newRow("Verweis auf ein Gerät") << Unbrauchbar::VerweisAufGeraet;
            QTest::newRow("Verweis auf die Datei eines anderen") << Unbrauchbar::VerweisAufFremdeDatei;
        }
    }

    // Another program swaps the list with something else, again and again,
    // while the game reads and saves it. No step hangs, the thing swapped in
    // stays as it was, and the list file holds the list as first written or
    // as one of the saves left it. (A save that the swapping made fail may
    // still have put its list in place: the program cannot see where a third
    // one moves its file within the same microseconds.)
    void tauschZwischenPruefungUndGebrauch()
    {
        QFETCH(Unbrauchbar, art);
        const QString tausch = QDir(Listenordner()).filePath("tausch");
        speicher::LegeAn(art, tausch);
        if (QTest::currentTestFailed())
            return;
        const QString partner = speicher::Art(tausch);
        const QStringList inhaltVorher = QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList listenordnerVorher = QDir(Listenordner()).entryList(QDir::AllEntries | QDir::System);

        const QByteArray liste = QFile::encodeName(Liste());
        const QByteArray anderes = QFile::encodeName(tausch);
        std::atomic<bool> fertig = false;
        std::thread tauscher([&] {
            while (!fertig)
                renameat2(AT_FDCWD, liste.constData(), AT_FDCWD, anderes.constData(), RENAME_EXCHANGE);
        });
        QStringList versucht{"Anna"};
        int gespeichert = 0;
        for (int runde = 0; runde < 100; ++runde) {
            InFrist("reading", [] { return Bestenlistenspeicher::Lies(); });
            versucht.append(QStringLiteral("Runde %1").arg(runde));
            const auto fehler = InFrist("saving", [name = versucht.last()] {
                return Bestenlistenspeicher::Speichere([&name](Bestenliste& liste) { liste.Benenne(0, name); });
            });
            gespeichert += fehler ? 0 : 1;
        }
        fertig = true;
        tauscher.join();

        if (speicher::Art(tausch).startsWith("file of user"))
            QCOMPARE(renameat2(AT_FDCWD, liste.constData(), AT_FDCWD, anderes.constData(), RENAME_EXCHANGE), 0);
        QCOMPARE(speicher::Art(tausch), partner);
        QCOMPARE(QDir(ordner->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), inhaltVorher);
        QCOMPARE(QDir(Listenordner()).entryList(QDir::AllEntries | QDir::System), listenordnerVorher);
        const Bestenliste nachher = speicher::Gespeichert();
        QVERIFY2(versucht.contains(nachher[0].Name), qPrintable(nachher[0].Name));
        qInfo("%d of 100 saves succeeded", gespeichert);
        Bestenliste erwartet = speicher::voll;
        erwartet.Benenne(0, nachher[0].Name);
        QCOMPARE(nachher, erwartet);
    }

    // A save killed midway leaves its temporary file; the next save removes
    // it, and nothing else of the folder.
    void resteEinesAbgebrochenenSpeicherns()
    {
        QDir listenordner(Listenordner());
        const QStringList reste{"Wuxo.conf.neu-Ab3xY9", "Wuxo.conf.neu-000000"};
        const QStringList bleiben{"Wuxo.conf.backup", "Wuxo.conf.neu-kurz", "Notizen.txt"};
        for (const QString& name : reste + bleiben) {
            QFile datei(listenordner.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("[HitListe]\nName1=Halb\n");
        }
        QCOMPARE(SpeichereFritz(), std::nullopt);
        QCOMPARE(speicher::Gespeichert(), MitFritz);
        QStringList erwartet = bleiben + QStringList{"Wuxo.conf"};
        erwartet.sort();
        QCOMPARE(listenordner.entryList(QDir::Files, QDir::Name), erwartet);
    }
};

QTEST_GUILESS_MAIN(TestManipulierterSpeicher)
#include "test_manipulierter_speicher.moc"
