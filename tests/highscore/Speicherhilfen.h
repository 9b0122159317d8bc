// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The store as the tests see it: written and read without the program's help,
// printed in failure messages, and the kinds of store a player's file system
// can hold where a list is expected.
#pragma once

#include "highscore/Bestenliste.h"
#include "highscore/HitlisteIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>

namespace wuxo {

inline char* toString(const Eintrag& eintrag)
{
    return QTest::toString(eintrag.Name.left(40) + QStringLiteral(" / ") + eintrag.Laenge);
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

inline const Bestenliste voll({{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}, {"Emil", "1"}}});

// A configuration home of the test's own, so that no test reaches the
// player's list or another test's.
inline std::unique_ptr<QTemporaryDir> EigenerOrdner()
{
    auto ordner = std::make_unique<QTemporaryDir>();
    if (ordner->isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->path()));
    return ordner;
}

inline std::unique_ptr<QSettings> Oeffne()
{
    auto datei = std::make_unique<QSettings>(wuxo::HitlisteIni::Datei(), QSettings::IniFormat);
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
    QVERIFY(QDir().mkpath(QFileInfo(wuxo::HitlisteIni::Datei()).path()));
    QFile datei(wuxo::HitlisteIni::Datei());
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

// Where the list belongs, something that is no list the program may touch.
enum class Unbrauchbar { OhneLeserecht, Ordner, Pipe, Geraet, VerweisAufGeraet };

// The kinds as rows of a table with the column "art".
inline void UnbrauchbareSpeicher()
{
    QTest::addColumn<Unbrauchbar>("art");
    QTest::newRow("ohne Leserecht") << Unbrauchbar::OhneLeserecht;
    QTest::newRow("Ordner") << Unbrauchbar::Ordner;
    QTest::newRow("Pipe") << Unbrauchbar::Pipe;
    // Only root makes device nodes.
    if (geteuid() == 0) {
        QTest::newRow("Gerät") << Unbrauchbar::Geraet;
        QTest::newRow("Verweis auf ein Gerät") << Unbrauchbar::VerweisAufGeraet;
    }
}

// Puts the kind in the list's place.
inline void LegeAn(Unbrauchbar art)
{
    const QString datei = wuxo::HitlisteIni::Datei();
    const QByteArray pfad = QFile::encodeName(datei);
    // The null device, made here, so that a wrong save harms nothing.
    const auto nullgeraet = [](const QByteArray& ort) { return mknod(ort.constData(), S_IFCHR | 0666, makedev(1, 3)); };
    QVERIFY(QDir().mkpath(QFileInfo(datei).path()));
    switch (art) {
    case Unbrauchbar::OhneLeserecht:
        SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\n");
        QVERIFY(QFile::setPermissions(datei, {}));
        break;
    case Unbrauchbar::Ordner: QVERIFY(QDir().mkpath(datei)); break;
    case Unbrauchbar::Pipe: QCOMPARE(mkfifo(pfad.constData(), 0600), 0); break;
    case Unbrauchbar::Geraet: QCOMPARE(nullgeraet(pfad), 0); break;
    case Unbrauchbar::VerweisAufGeraet:
        QCOMPARE(nullgeraet(pfad + ".geraet"), 0);
        QVERIFY(QFile::link(datei + QStringLiteral(".geraet"), datei));
        break;
    }
}

// What stands at a path, with a file's bytes, so that a test sees whether a
// save replaced or changed it.
inline QString Art(const QString& pfad)
{
    struct stat info {};
    if (lstat(QFile::encodeName(pfad).constData(), &info) != 0)
        return QStringLiteral("nichts");
    switch (info.st_mode & S_IFMT) {
    case S_IFLNK: return QStringLiteral("Verweis auf ") + Art(QFileInfo(pfad).symLinkTarget());
    case S_IFDIR: return QStringLiteral("Ordner");
    case S_IFIFO: return QStringLiteral("Pipe");
    case S_IFCHR: return QStringLiteral("Gerät %1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    case S_IFREG: {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? QStringLiteral("Datei: ") + QString::fromUtf8(datei.readAll())
                                               : QStringLiteral("Datei ohne Leserecht");
    }
    default: return QStringLiteral("anderes");
    }
}

} // namespace speicher

Q_DECLARE_METATYPE(wuxo::Bestenliste)
Q_DECLARE_METATYPE(speicher::Unbrauchbar)
