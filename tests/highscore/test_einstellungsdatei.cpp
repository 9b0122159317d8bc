// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file that the list shares with the rest of the program: where
// it is, that each part's save keeps the others' groups and the file's
// rights, and why a save fails when it does.
#include "system/Einstellungsdatei.h"
#include "Speicherhilfen.h"

#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace Qt::StringLiterals;
using wuxo::Bestenliste;
using wuxo::Bestenlistenspeicher;
using wuxo::Einstellungsdatei;
using wuxo::Speicherfehler;

namespace {

const Bestenliste MitFritz({{{"Anna", "9"}, {"Fritz", "8"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});

QString Ordner()
{
    return QFileInfo(Einstellungsdatei::Pfad()).path();
}

// Fills the file system that holds the settings folder up to its last byte,
// and frees `frei` of it again.
void Fuelle(qint64 frei)
{
    QFile fuellung(QDir(Ordner()).filePath("fuellung"));
    QVERIFY(fuellung.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (fuellung.write(block) == block.size() && fuellung.flush()) {
    }
    fuellung.close();
    QVERIFY(fuellung.resize(std::max<qint64>(0, fuellung.size() - frei)));
}

enum class Lage { Voll, KeinPlatzFuerDieNeueDatei, SchreibgeschuetzterOrdner, AndereKopieSperrt };

} // namespace

Q_DECLARE_METATYPE(Lage)

class TestEinstellungsdatei : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    QByteArray heim = qgetenv("HOME");
    QByteArray temp = qgetenv("TMPDIR");
    bool eingehaengt = false;

private slots:
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        qputenv("HOME", heim);
    }

    void cleanup()
    {
        if (std::exchange(eingehaengt, false))
            umount2(QFile::encodeName(Ordner()).constData(), MNT_DETACH);
        QFile::setPermissions(Ordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (temp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temp);
    }

    void ort_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("pfad");
        QTest::newRow("XDG_CONFIG_HOME") << "/heim/eva"_ba << "/heim/eva/konf"_ba << "/heim/eva/konf/Wuxo/Wuxo.conf";
        QTest::newRow("ohne XDG_CONFIG_HOME") << "/heim/eva"_ba << ""_ba << "/heim/eva/.config/Wuxo/Wuxo.conf";
        QTest::newRow("relatives XDG_CONFIG_HOME zählt nicht")
            << "/heim/eva"_ba << "konf"_ba << "/heim/eva/.config/Wuxo/Wuxo.conf";
        QTest::newRow("ohne HOME") << ""_ba << ""_ba << "";
        QTest::newRow("relatives HOME, relatives XDG_CONFIG_HOME") << "eva"_ba << "konf"_ba << "";
        QTest::newRow("ohne HOME, mit XDG_CONFIG_HOME") << ""_ba << "/konf"_ba << "/konf/Wuxo/Wuxo.conf";
    }

    // A broken environment must not put the list into whatever folder the
    // game was started from, or into the root folder.
    void ort()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(QString, pfad);
        const auto setze = [](const char* name, const QByteArray& wert) {
            if (wert.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, wert);
        };
        setze("HOME", home);
        setze("XDG_CONFIG_HOME", xdg);
        QCOMPARE(Einstellungsdatei::Pfad(), pfad);
        if (!pfad.isEmpty())
            return;
        // Nothing is read or written then, and the reason is told.
        QCOMPARE(Bestenlistenspeicher::Lies().Fehler, Speicherfehler::KeinOrt);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), Speicherfehler::KeinOrt);
        QCOMPARE(Einstellungsdatei::Aendere("Fenster", [](QVariantMap& werte) { werte["Stufe"] = 2; }),
                 Speicherfehler::KeinOrt);
    }

    // The list and the main window's settings live in one file; saving one
    // must keep the other, whichever comes first.
    void jedeGruppeBehaeltDieAnderen()
    {
        const char roh[] = "\x01\xd9\xd0\xcb\x00\x03\x00\x00=[x]";
        const QByteArray geometrie(roh, sizeof roh - 1);
        QCOMPARE(Einstellungsdatei::Aendere("Fenster",
                                            [&](QVariantMap& werte) {
                                                werte["Stufe"] = 2;
                                                werte["Ton"] = false;
                                                werte["Geometrie"] = geometrie;
                                            }),
                 std::nullopt);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), std::nullopt);
        QCOMPARE(Einstellungsdatei::Aendere("Fenster", [](QVariantMap& werte) { werte["Ton"] = true; }),
                 std::nullopt);

        QCOMPARE(Bestenlistenspeicher::Lies().Liste, speicher::voll);
        const auto fenster = Einstellungsdatei::Lies("Fenster");
        QCOMPARE(fenster.Fehler, std::nullopt);
        QCOMPARE(fenster.Werte.value("Stufe").toInt(), 2);
        QCOMPARE(fenster.Werte.value("Ton").toBool(), true);
        QCOMPARE(fenster.Werte.value("Geometrie").toByteArray(), geometrie);
        // Qt's settings read the file as before.
        QCOMPARE(speicher::Gespeichert(), speicher::voll);

        QCOMPARE(Bestenlistenspeicher::Loesche(), std::nullopt);
        QCOMPARE(Einstellungsdatei::Lies("Fenster").Werte.value("Geometrie").toByteArray(), geometrie);
    }

    // What the program does not understand, or a player wrote by hand, in
    // other groups or other keys of the group changed, is saved back as it
    // stood, to the byte.
    void wasUnverstandenIstBleibtWieEsWar()
    {
        const QByteArray einstellungen = "; von Hand\n[Einstellungen]\nSound=@Variant(\\0\\0\\0\\x7f\\0kaputt)\n"
                                         "  Fenster = \"@ByteArray(\\x1\\xd9)\" ; alt\nunsinn ohne Gleichheitszeichen\n\n";
        speicher::SchreibeDatei(einstellungen);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), std::nullopt);
        QCOMPARE(Einstellungsdatei::Aendere("Einstellungen",
                                            [](QVariantMap& werte) { werte["Spielstaerke"] = "Profi"; }),
                 std::nullopt);
        QFile datei(Einstellungsdatei::Pfad());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray text = datei.readAll();
        QVERIFY2(text.startsWith(einstellungen.chopped(1) + "Spielstaerke=Profi\n\n[HitListe]\n"), text.constData());
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, speicher::voll);
        QCOMPARE(speicher::Gespeichert(), speicher::voll);
    }

    // A save keeps who may read the file: the player may have shared it, or
    // closed it to others.
    void speichernBehaeltDieRechte_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::newRow("rw-r--r--") << 0644;
        QTest::newRow("rw-r-----") << 0640;
        QTest::newRow("rw-------") << 0600;
    }

    void speichernBehaeltDieRechte()
    {
        QFETCH(int, rechte);
        speicher::SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\n");
        const QByteArray pfad = QFile::encodeName(Einstellungsdatei::Pfad());
        QCOMPARE(chmod(pfad.constData(), static_cast<mode_t>(rechte)), 0);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), std::nullopt);
        struct stat info {};
        QCOMPARE(stat(pfad.constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, static_cast<mode_t>(rechte));
        QCOMPARE(speicher::Gespeichert(), speicher::voll);
    }

    // The list is read and saved in memory and in its own folder: a full or
    // closed folder for temporary files is no concern of it, and the
    // players' names never pass through there.
    void brauchtKeinenOrdnerFuerTemporaeres()
    {
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), std::nullopt);
        const QString temporaer = ordner->filePath("temporaer");
        QVERIFY(QDir().mkpath(temporaer));
        QVERIFY(QFile::setPermissions(temporaer, QFile::ReadOwner | QFile::ExeOwner));
        qputenv("TMPDIR", QFile::encodeName(temporaer));
        speicher::OhneRootVorrecht wieEinSpieler;
        const auto gelesen = Bestenlistenspeicher::Lies();
        QCOMPARE(gelesen.Fehler, std::nullopt);
        QCOMPARE(gelesen.Liste, speicher::voll);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(MitFritz), std::nullopt);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, MitFritz);
    }

    void sagtWarumNichtsGespeichertWird_data()
    {
        QTest::addColumn<Lage>("lage");
        QTest::addColumn<Speicherfehler>("grund");
        QTest::newRow("disk full") << Lage::Voll << Speicherfehler::Voll;
        QTest::newRow("room for the lock, not for the new file")
            << Lage::KeinPlatzFuerDieNeueDatei << Speicherfehler::Voll;
        QTest::newRow("read-only folder") << Lage::SchreibgeschuetzterOrdner << Speicherfehler::Schreibgeschuetzt;
        QTest::newRow("another copy holds the lock") << Lage::AndereKopieSperrt << Speicherfehler::Gesperrt;
    }

    // A full disk, a folder the player may not write and another copy that
    // is saving each have their own remedy, so each is named as what it is;
    // the list stays as it was.
    void sagtWarumNichtsGespeichertWird()
    {
        QFETCH(Lage, lage);
        QFETCH(Speicherfehler, grund);
        QVERIFY(QDir().mkpath(Ordner()));
        if (lage == Lage::Voll || lage == Lage::KeinPlatzFuerDieNeueDatei) {
            // A small file system of the test's own, so the disk that fills
            // is no one else's.
            if (geteuid() != 0)
                QSKIP("only root can mount a small file system to fill");
            if (mount("tmpfs", QFile::encodeName(Ordner()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                      "size=512k,mode=0700")
                != 0)
                QSKIP(qPrintable(QStringLiteral("cannot mount a small file system: %1").arg(strerror(errno))));
            eingehaengt = true;
        }
        QLockFile andereKopie(Einstellungsdatei::Sperrdatei());
        switch (lage) {
        case Lage::Voll:
            speicher::Speichere(speicher::voll);
            Fuelle(0);
            break;
        case Lage::KeinPlatzFuerDieNeueDatei:
            // Another group, far larger than the room left.
            speicher::SchreibeDatei("[Andere]\nText=" + QByteArray(64 * 1024, 'x') + "\n\n[HitListe]\nName1=Anna\n");
            Fuelle(32 * 1024);
            break;
        case Lage::SchreibgeschuetzterOrdner:
            speicher::Speichere(speicher::voll);
            QVERIFY(QFile::setPermissions(Ordner(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Lage::AndereKopieSperrt:
            speicher::Speichere(speicher::voll);
            QVERIFY(andereKopie.tryLock());
            break;
        }
        const QString vorher = speicher::Art(Einstellungsdatei::Pfad());
        std::optional<Speicherfehler> fehler;
        {
            speicher::OhneRootVorrecht wieEinSpieler;
            fehler = speicher::SpeichereDurchDasProgramm(MitFritz);
        }
        QCOMPARE(fehler, grund);
        QCOMPARE(speicher::Art(Einstellungsdatei::Pfad()), vorher);
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "test_einstellungsdatei.moc"
