// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The store as the tests see it: written and read without the program's help,
// printed in failure messages, and the kinds of store a player's file system
// can hold where a list is expected.
#pragma once

#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenliste.h"
#include "highscore/Bestenlistenspeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>

namespace wuxo {

inline char* toString(const Eintrag& eintrag)
{
    return QTest::toString(eintrag.Name.left(40) + QStringLiteral(" / ") + eintrag.Laenge);
}

inline char* toString(const std::optional<Speicherfehler>& fehler)
{
    static const char* const namen[] = {"KeinOrt",  "KeineDatei", "FremdeDatei",       "ZuGross",       "Unlesbar",
                                        "Gesperrt", "Voll",       "Schreibgeschuetzt", "Unbeschreibbar"};
    return qstrdup(fehler ? namen[static_cast<int>(*fehler)] : "no fault");
}

inline char* toString(Speicherfehler fehler)
{
    return toString(std::optional(fehler));
}

inline char* toString(const Bestenliste& liste)
{
    QStringList zeilen;
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile)
        zeilen.append(liste[zeile].Name.left(40) + QStringLiteral(" / ") + liste[zeile].Laenge);
    return QTest::toString(zeilen.join(QStringLiteral(" | ")));
}

} // namespace wuxo

namespace speicher {

using wuxo::Bestenliste;

// Longer than any read or save takes on a busy machine, far shorter than the
// hangs the store must not have: a lock waited out takes 30 s, a pipe for
// ever.
constexpr std::chrono::milliseconds Frist{3000};

inline const Bestenliste voll({{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}, {"Emil", "1"}}});

// A configuration and data home of the test's own, so that no test reaches
// the player's list and replays or another test's.
inline std::unique_ptr<QTemporaryDir> EigenerOrdner()
{
    auto ordner = std::make_unique<QTemporaryDir>();
    if (ordner->isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(ordner->filePath("daten")));
    }
    return ordner;
}

// The list as stored, without the names of the entries' replays, to be held
// against a list of names and lengths.
inline wuxo::Bestenliste GespeicherteListe()
{
    wuxo::Bestenliste liste = wuxo::Bestenlistenspeicher::Lies().Liste;
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile)
        liste.VerknuepfeAufzeichnung(zeile, QString());
    return liste;
}

// What is wrong with the replays beside the stored list, if anything: each
// replay the list names must be there and be the one saved with its entry,
// whose player's name the test's copies write as the recording program, and
// the folder must hold nothing else.
inline std::optional<QString> WiederholungenFalsch()
{
    const wuxo::Bestenliste liste = wuxo::Bestenlistenspeicher::Lies().Liste;
    const QDir ordner(wuxo::Aufzeichnungsablage::Ordner());
    QStringList genannt;
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        const QString datei = liste[zeile].Aufzeichnung;
        if (datei.isEmpty())
            continue;
        genannt.append(datei);
        QFile wiederholung(ordner.filePath(datei));
        if (!wiederholung.open(QIODevice::ReadOnly))
            return QStringLiteral("the replay %1 of rank %2 is missing").arg(datei).arg(zeile + 1);
        // Magic, format, rules, then the program's version with its length.
        const QByteArray inhalt = wiederholung.readAll();
        const QByteArray name = liste[zeile].Name.toUtf8();
        if (inhalt.mid(11, name.size()) != name || inhalt.size() < 11 || inhalt[10] != name.size())
            return QStringLiteral("the replay %1 of rank %2 is not %3's")
                .arg(datei)
                .arg(zeile + 1)
                .arg(liste[zeile].Name);
    }
    QStringList da = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    da.sort();
    genannt.sort();
    if (da != genannt)
        return QStringLiteral("the folder holds %1, the list names %2").arg(da.join(u' '), genannt.join(u' '));
    return std::nullopt;
}

// Saves `liste` through the program, in place of what is stored.
[[nodiscard]] inline std::optional<wuxo::Speicherfehler> SpeichereDurchDasProgramm(const Bestenliste& liste)
{
    return wuxo::Bestenlistenspeicher::Speichere([&liste](Bestenliste& gespeichert) { gespeichert = liste; });
}

inline std::unique_ptr<QSettings> Oeffne()
{
    auto datei = std::make_unique<QSettings>(wuxo::Bestenlistenspeicher::Datei(), QSettings::IniFormat);
    datei->beginGroup("HitListe");
    return datei;
}

inline void Speichere(const Bestenliste& liste)
{
    const auto datei = Oeffne();
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile) {
        datei->setValue(QStringLiteral("Name%1").arg(zeile + 1), liste[zeile].Name);
        datei->setValue(QStringLiteral("Score%1").arg(zeile + 1), liste[zeile].Laenge);
    }
}

inline Bestenliste Gespeichert()
{
    const auto datei = Oeffne();
    Bestenliste::Eintraege eintraege;
    for (std::size_t zeile = 0; zeile < Bestenliste::Raenge; ++zeile)
        eintraege[zeile] = {datei->value(QStringLiteral("Name%1").arg(zeile + 1), QString()).toString(),
                            datei->value(QStringLiteral("Score%1").arg(zeile + 1), QStringLiteral("0")).toString()};
    return Bestenliste(eintraege);
}

// Writes the file as an editor would. QSettings keeps what it last read of a
// file and reads it again only once its size or time has changed, so a list
// the test means to hide from the program must not pass through it first.
inline void SchreibeDatei(const QByteArray& inhalt)
{
    QVERIFY(QDir().mkpath(QFileInfo(wuxo::Bestenlistenspeicher::Datei()).path()));
    QFile datei(wuxo::Bestenlistenspeicher::Datei());
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Root reads and writes a file whatever its mode says. While this lives, the
// thread's file access obeys the mode as a player's does.
class OhneRootVorrecht {
public:
    OhneRootVorrecht() { Setze(false); }
    ~OhneRootVorrecht() { Setze(true); }
    OhneRootVorrecht(const OhneRootVorrecht&) = delete;
    OhneRootVorrecht& operator=(const OhneRootVorrecht&) = delete;

private:
    static void Setze(bool an)
    {
        __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rechte[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &kopf, rechte);
        const auto dateirechte = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
        rechte[0].effective = an ? rechte[0].effective | (rechte[0].permitted & dateirechte)
                                 : rechte[0].effective & ~dateirechte;
        syscall(SYS_capset, &kopf, rechte);
    }
};

// Root can hand a file to another user; the tests that need one take this.
constexpr uid_t FremderBenutzer = 65534;

// Where the list belongs, something that is no list the program may touch.
enum class Unbrauchbar {
    OhneLeserecht,
    Ordner,
    Pipe,
    Geraet,
    VerweisAufGeraet,
    VerweisInsLeere,
    Verweisschleife,
    ZuGross,
    FremdeDatei,
    VerweisAufFremdeDatei,
};

// The kinds as rows of a table with the column "art".
inline void UnbrauchbareSpeicher()
{
    QTest::addColumn<Unbrauchbar>("art");
    QTest::newRow("ohne Leserecht") << Unbrauchbar::OhneLeserecht;
    QTest::newRow("Ordner") << Unbrauchbar::Ordner;
    QTest::newRow("Pipe") << Unbrauchbar::Pipe;
    QTest::newRow("Verweis ins Leere") << Unbrauchbar::VerweisInsLeere;
    QTest::newRow("Verweisschleife") << Unbrauchbar::Verweisschleife;
    QTest::newRow("größer als 1 MB") << Unbrauchbar::ZuGross;
    // Only root makes device nodes and gives files away.
    if (geteuid() == 0) {
        QTest::newRow("Gerät") << Unbrauchbar::Geraet;
        QTest::newRow("Verweis auf ein Gerät") << Unbrauchbar::VerweisAufGeraet;
        QTest::newRow("Datei eines anderen") << Unbrauchbar::FremdeDatei;
        QTest::newRow("Verweis auf die Datei eines anderen") << Unbrauchbar::VerweisAufFremdeDatei;
    }
}

// A list file just over the size limit, every byte of it valid.
inline QByteArray UebergrosseListe()
{
    QByteArray inhalt = "[HitListe]\nName1=Anna\nScore1=9\n";
    const QByteArray kommentar = "; " + QByteArray(77, '-') + "\n";
    while (inhalt.size() <= wuxo::Einstellungsdatei::Hoechstgroesse)
        inhalt += kommentar;
    return inhalt;
}

// Puts `art` at `pfad`; what it needs beside it goes next to it, except the
// target of a link into nowhere, which belongs to another folder.
inline void LegeAn(Unbrauchbar art, const QString& pfad)
{
    const QByteArray ort = QFile::encodeName(pfad);
    // The null device, made here, so that a wrong save harms nothing.
    const auto nullgeraet = [](const QByteArray& ort) { return mknod(ort.constData(), S_IFCHR | 0666, makedev(1, 3)); };
    const auto datei = [](const QString& pfad, const QByteArray& inhalt) {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
    };
    QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
    switch (art) {
    case Unbrauchbar::OhneLeserecht:
        QVERIFY(datei(pfad, "[HitListe]\nName1=Anna\nScore1=9\n"));
        QVERIFY(QFile::setPermissions(pfad, {}));
        break;
    case Unbrauchbar::Ordner: QVERIFY(QDir().mkpath(pfad)); break;
    case Unbrauchbar::Pipe: QCOMPARE(mkfifo(ort.constData(), 0600), 0); break;
    case Unbrauchbar::Geraet: QCOMPARE(nullgeraet(ort), 0); break;
    case Unbrauchbar::VerweisAufGeraet:
        QCOMPARE(nullgeraet(ort + ".geraet"), 0);
        QVERIFY(QFile::link(pfad + QStringLiteral(".geraet"), pfad));
        break;
    case Unbrauchbar::VerweisInsLeere: {
        const QString anderswo = QFileInfo(pfad).dir().filePath(QStringLiteral("../anderswo"));
        QVERIFY(QDir().mkpath(anderswo));
        QVERIFY(QFile::link(anderswo + QStringLiteral("/liste.conf"), pfad));
        break;
    }
    case Unbrauchbar::Verweisschleife:
        QVERIFY(QFile::link(pfad + QStringLiteral(".schleife"), pfad));
        QVERIFY(QFile::link(pfad, pfad + QStringLiteral(".schleife")));
        break;
    case Unbrauchbar::ZuGross: QVERIFY(datei(pfad, UebergrosseListe())); break;
    case Unbrauchbar::FremdeDatei:
        QVERIFY(datei(pfad, "[HitListe]\nName1=Anna\nScore1=9\n"));
        QCOMPARE(chown(ort.constData(), FremderBenutzer, FremderBenutzer), 0);
        break;
    case Unbrauchbar::VerweisAufFremdeDatei:
        // A line without "=" is what an INI rewrite would lose.
        QVERIFY(datei(pfad + QStringLiteral(".fremd"), "geheim\n[HitListe]\nName1=Anna\nScore1=9\n"));
        QCOMPARE(chown(ort.constData() + QByteArray(".fremd"), FremderBenutzer, FremderBenutzer), 0);
        QVERIFY(QFile::link(pfad + QStringLiteral(".fremd"), pfad));
        break;
    }
}

// Puts the kind in the list's place.
inline void LegeAn(Unbrauchbar art)
{
    LegeAn(art, wuxo::Bestenlistenspeicher::Datei());
}

// What stands at a path, with a file's owner and bytes, so that a test sees
// whether a save replaced or changed it.
inline QString Art(const QString& pfad, int tiefe = 0)
{
    struct stat info {};
    if (lstat(QFile::encodeName(pfad).constData(), &info) != 0)
        return QStringLiteral("nothing");
    switch (info.st_mode & S_IFMT) {
    case S_IFLNK:
        return tiefe > 4 ? QStringLiteral("links in a loop")
                         : QStringLiteral("link to ") + Art(QFileInfo(pfad).symLinkTarget(), tiefe + 1);
    case S_IFDIR: return QStringLiteral("folder");
    case S_IFIFO: return QStringLiteral("pipe");
    case S_IFCHR: return QStringLiteral("device %1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    case S_IFREG: {
        const QString besitzer = QStringLiteral("file of user %1").arg(info.st_uid);
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? besitzer + QStringLiteral(": ") + QString::fromUtf8(datei.readAll())
                                               : besitzer + QStringLiteral(" without read permission");
    }
    default: return QStringLiteral("something else");
    }
}

} // namespace speicher

Q_DECLARE_METATYPE(wuxo::Bestenliste)
Q_DECLARE_METATYPE(speicher::Unbrauchbar)
