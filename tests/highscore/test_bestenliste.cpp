// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The list without a window: where a score ranks, and how the store reads,
// writes and deletes it.
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenliste.h"
#include "highscore/Bestenlistenspeicher.h"
#include "highscore/Zahlwert.h"
#include "Speicherhilfen.h"


#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using wuxo::Bestenliste;
using wuxo::Eintrag;
using wuxo::Bestenlistenspeicher;

Q_DECLARE_METATYPE(std::optional<std::size_t>)

class TestBestenliste : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

private slots:
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        QCOMPARE(Bestenlistenspeicher::Datei(), ordner->filePath("Wuxo/Wuxo.conf"));
    }

    void zahlwert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("wert");
        constexpr quint64 groesster = std::numeric_limits<quint64>::max();
        QTest::newRow("leer") << "" << quint64{0};
        QTest::newRow("null") << "0" << quint64{0};
        QTest::newRow("sieben") << "7" << quint64{7};
        QTest::newRow("Ziffern mit Anhang") << "12abc" << quint64{12};
        QTest::newRow("keine Ziffer") << "abc" << quint64{0};
        QTest::newRow("Vorzeichen") << "-5" << quint64{0};
        QTest::newRow("größte Zahl") << "18446744073709551615" << groesster;
        QTest::newRow("eins darüber") << "18446744073709551616" << groesster;
        QTest::newRow("40 Ziffern") << "9999999999999999999999999999999999999999" << groesster;
    }

    void zahlwert()
    {
        QFETCH(QString, text);
        QFETCH(quint64, wert);
        QCOMPARE(wuxo::Zahlwert(text), wert);
    }

    void trageEin_data()
    {
        QTest::addColumn<Bestenliste>("vorher");
        QTest::addColumn<quint64>("punkte");
        QTest::addColumn<std::optional<std::size_t>>("zeile");
        QTest::addColumn<Bestenliste>("nachher");
        const Bestenliste& voll = speicher::voll;
        const std::optional<std::size_t> keine;

        QTest::newRow("gleich Rang 2 kommt darunter")
            << voll << quint64{7} << std::optional<std::size_t>(2)
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
        QTest::newRow("gleich Rang 5 kommt nicht hinein") << voll << quint64{1} << keine << voll;
        QTest::newRow("0 kommt nie hinein") << voll << quint64{0} << keine << voll;
        QTest::newRow("0 in der leeren Liste") << Bestenliste() << quint64{0} << keine << Bestenliste();
        QTest::newRow("neuer Bester verdrängt Rang 5")
            << voll << quint64{10} << std::optional<std::size_t>(0)
            << Bestenliste({{{"", "10"}, {"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}}});
        QTest::newRow("auf den letzten Rang")
            << voll << quint64{2} << std::optional<std::size_t>(4)
            << Bestenliste({{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}, {"", "2"}}});
        QTest::newRow("leere Liste")
            << Bestenliste() << quint64{7} << std::optional<std::size_t>(0)
            << Bestenliste({{{"", "7"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}});

        // Scores from a hand-edited store rank by the digits they begin with
        // and keep their text.
        const Bestenliste unsauber({{{"A", "12abc"}, {"B", "abc"}, {"C", ""}, {"D", "0"}, {"E", "0"}}});
        QTest::newRow("Längen mit Anhang und ohne Ziffern")
            << unsauber << quint64{5} << std::optional<std::size_t>(1)
            << Bestenliste({{{"A", "12abc"}, {"", "5"}, {"B", "abc"}, {"C", ""}, {"D", "0"}}});
        const QString vierzigZiffern(40, u'9');
        QTest::newRow("40 Ziffern schlägt auch die größte Zahl nicht")
            << Bestenliste({{{"A", vierzigZiffern}, {"B", "3"}, {"C", "2"}, {"D", "1"}, {"E", "0"}}})
            << std::numeric_limits<quint64>::max() << std::optional<std::size_t>(1)
            << Bestenliste(
                   {{{"A", vierzigZiffern}, {"", "18446744073709551615"}, {"B", "3"}, {"C", "2"}, {"D", "1"}}});
    }

    void trageEin()
    {
        QFETCH(Bestenliste, vorher);
        QFETCH(quint64, punkte);
        QFETCH(std::optional<std::size_t>, zeile);
        QFETCH(Bestenliste, nachher);
        Bestenliste liste = vorher;
        QCOMPARE(liste.TrageEin(punkte), zeile);
        QCOMPARE(liste, nachher);
    }

    void leererSpeicherZeigtVorgaben()
    {
        const auto gelesen = Bestenlistenspeicher::Lies();
        QCOMPARE(gelesen.Liste, Bestenliste());
        QCOMPARE(gelesen.Fehler, std::nullopt);
    }

    void speichernUndLesen()
    {
        QCOMPARE(speicher::SpeichereDurchDasProgramm(speicher::voll), std::nullopt);
        QCOMPARE(speicher::Gespeichert(), speicher::voll);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, speicher::voll);
    }

    void namenStehenAlsUtf8InDerDatei()
    {
        Bestenliste liste;
        liste.TrageEin(7);
        liste.Benenne(0, "Jürgen Öçal Ελένη");
        QCOMPARE(speicher::SpeichereDurchDasProgramm(liste), std::nullopt);

        QFile datei(Bestenlistenspeicher::Datei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QVERIFY2(inhalt.contains("[HitListe]"), inhalt.constData());
        QVERIFY2(inhalt.contains("Name1=Jürgen Öçal Ελένη\n"), inhalt.constData());
        QVERIFY2(inhalt.contains("Score1=7\n"), inhalt.constData());
    }

    void killIni_data()
    {
        QTest::addColumn<bool>("mitListe");
        QTest::newRow("ohne Liste") << false;
        QTest::newRow("mit Liste") << true;
    }

    // Afterwards every read gives its default; a missing section is no fault.
    void killIni()
    {
        QFETCH(bool, mitListe);
        if (mitListe)
            speicher::Speichere(speicher::voll);
        QCOMPARE(Bestenlistenspeicher::Loesche(), std::nullopt);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, Bestenliste());
        QVERIFY(speicher::Oeffne()->childKeys().isEmpty());
    }

    // A file edited or damaged outside the program still opens, and saving
    // leaves a list the program reads again as it was shown.
    void beschaedigteDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<Eintrag>("erster");
        QTest::newRow("Komma im Namen") << "[HitListe]\nName1=Müller, Hans\nScore1=12\n"_ba
                                        << Eintrag{"Müller, Hans", "12"};
        QTest::newRow("Binärmüll") << "\x00\xff\xfe[[Hit\nName1\n==\x01"_ba << Eintrag{"", "0"};
        QTest::newRow("ohne Abschnitt") << "Name1=Anna\nScore1=9\n"_ba << Eintrag{"", "0"};
    }

    void beschaedigteDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(Eintrag, erster);
        speicher::SchreibeDatei(inhalt);
        const auto gelesen = Bestenlistenspeicher::Lies();
        QCOMPARE(gelesen.Fehler, std::nullopt);
        QCOMPARE(gelesen.Liste[0], erster);
        Bestenliste liste = gelesen.Liste;
        liste.TrageEin(4);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(liste), std::nullopt);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, liste);
    }

    void systemweiteListeZaehltNicht_data()
    {
        QTest::addColumn<QSettings::Scope>("bereich");
        QTest::addColumn<QString>("anwendung");
        QTest::newRow("für alle Benutzer") << QSettings::SystemScope << "Wuxo";
        QTest::newRow("für alle Programme des Herstellers") << QSettings::UserScope << "";
    }

    // The list is the player's own: a list from another settings file must not
    // come back after the player has deleted it.
    void systemweiteListeZaehltNicht()
    {
        QFETCH(QSettings::Scope, bereich);
        QFETCH(QString, anwendung);
        QSettings::setPath(QSettings::NativeFormat, bereich, ordner->filePath("vorgaben"));
        {
            QSettings vorgabe(QSettings::NativeFormat, bereich, "Wuxo", anwendung);
            vorgabe.setValue("HitListe/Name1", "Systemkönig");
            vorgabe.setValue("HitListe/Score1", "99");
            vorgabe.sync();
            QCOMPARE(vorgabe.status(), QSettings::NoError);
            QVERIFY(QFile::exists(vorgabe.fileName()));
        }
        speicher::Speichere(speicher::voll);
        QCOMPARE(Bestenlistenspeicher::Loesche(), std::nullopt);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, Bestenliste());
    }

    // The list may live elsewhere, say in a synchronised folder, with a link
    // in its place: reading and saving go through the link and keep it.
    void verweisAufEineDatei()
    {
        const QString ziel = ordner->filePath("anderswo/liste.conf");
        QVERIFY(QDir(ordner->path()).mkpath("anderswo"));
        QVERIFY(QDir(ordner->path()).mkpath("Wuxo"));
        QVERIFY(QFile::link(ziel, Bestenlistenspeicher::Datei()));
        speicher::Speichere(speicher::voll);

        Bestenliste liste = Bestenlistenspeicher::Lies().Liste;
        QCOMPARE(liste, speicher::voll);
        liste.TrageEin(8);
        QCOMPARE(speicher::SpeichereDurchDasProgramm(liste), std::nullopt);
        QVERIFY(QFileInfo(Bestenlistenspeicher::Datei()).isSymLink());
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, liste);
        QVERIFY2(speicher::Art(ziel).contains("Score2=8"), qPrintable(speicher::Art(ziel)));
    }

    void nurEineGewoehnlicheDateiWirdBeschrieben_data() { speicher::UnbrauchbareSpeicher(); }

    // Whatever has taken the list's place since it was read stays as it is:
    // saving and deleting touch a regular file only.
    void nurEineGewoehnlicheDateiWirdBeschrieben()
    {
        QFETCH(speicher::Unbrauchbar, art);
        QCOMPARE(Bestenlistenspeicher::Lies().Liste, Bestenliste());
        speicher::LegeAn(art);
        if (QTest::currentTestFailed())
            return;
        const QString vorher = speicher::Art(Bestenlistenspeicher::Datei());
        {
            speicher::OhneRootVorrecht wieEinSpieler;
            QVERIFY(speicher::SpeichereDurchDasProgramm(speicher::voll).has_value());
            QVERIFY(Bestenlistenspeicher::Loesche().has_value());
        }
        QCOMPARE(speicher::Art(Bestenlistenspeicher::Datei()), vorher);
    }

    // A list that could not be read when the dialog opened is read again
    // when the entry is saved: the entry joins it and nothing of it is lost.
    void spaeterLesbarerSpeicherBehaeltSeineListe()
    {
        speicher::SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\n");
        QFile datei(Bestenlistenspeicher::Datei());
        QVERIFY(datei.setPermissions({}));
        {
            speicher::OhneRootVorrecht wieEinSpieler;
            const auto gelesen = Bestenlistenspeicher::Lies();
            QCOMPARE(gelesen.Fehler, wuxo::Speicherfehler::Unlesbar);
            QCOMPARE(gelesen.Liste, Bestenliste());
            QVERIFY(speicher::SpeichereDurchDasProgramm(speicher::voll).has_value());
        }
        QVERIFY(datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(Bestenlistenspeicher::Speichere([](Bestenliste& liste) { liste.Benenne(liste.TrageEin(4).value(), "Eva"); }),
                 std::nullopt);
        QCOMPARE(speicher::Gespeichert(),
                 Bestenliste({{{"Anna", "9"}, {"Eva", "4"}, {"", "0"}, {"", "0"}, {"", "0"}}}));
    }

    // An entry's replay goes with it: saved with the entry, removed when the
    // entry falls off the list or the list is cleared, and kept when a save
    // fails, when the new one is removed instead.
    void wiederholungenGehenMitIhremEintrag()
    {
        using wuxo::Aufzeichnungsablage;
        const auto trageEin = [](std::uint64_t laenge) {
            std::optional<QString> datei;
            const auto fehler = Bestenlistenspeicher::Speichere([&](Bestenliste& liste) {
                wuxo::Aufzeichnung aufzeichnung;
                aufzeichnung.Laenge = laenge;
                const auto zeile = liste.TrageEin(laenge);
                datei = Aufzeichnungsablage::Lege(aufzeichnung);
                QVERIFY(zeile && datei);
                liste.VerknuepfeAufzeichnung(*zeile, *datei);
            });
            return fehler ? std::nullopt : datei;
        };
        const auto da = [] { return QDir(Aufzeichnungsablage::Ordner()).entryList(QDir::Files); };
        QStringList dateien;
        for (std::uint64_t laenge = 1; laenge <= 5; ++laenge)
            dateien.prepend(trageEin(laenge).value());
        QCOMPARE(Bestenlistenspeicher::Lies().Liste.Aufzeichnungen(), dateien);
        QCOMPARE(da().size(), 5);

        // Rank 5 falls off.
        dateien.prepend(trageEin(6).value());
        dateien.removeLast();
        QCOMPARE(Bestenlistenspeicher::Lies().Liste.Aufzeichnungen(), dateien);
        QStringList uebrig = da();
        uebrig.sort();
        QStringList genannt = dateien;
        genannt.sort();
        QCOMPARE(uebrig, genannt);

        // A save that fails leaves the list and its replays as they were.
        {
            QFile datei(Bestenlistenspeicher::Datei());
            QVERIFY(datei.setPermissions(QFile::ReadOwner));
            speicher::OhneRootVorrecht wieEinSpieler;
            QCOMPARE(trageEin(7), std::nullopt);
            QVERIFY(datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        QCOMPARE(Bestenlistenspeicher::Lies().Liste.Aufzeichnungen(), dateien);
        QCOMPARE(da().size(), 5);

        QCOMPARE(Bestenlistenspeicher::Loesche(), std::nullopt);
        QCOMPARE(da(), QStringList());
    }

    void fremdeVerweiseAufWiederholungen_data()
    {
        QTest::addColumn<QString>("wert");
        // The list file itself, from the replays' folder.
        QTest::newRow("nach oben") << "../../../Wuxo/Wuxo.conf";
        QTest::newRow("absoluter Pfad") << "OPFER";
        QTest::newRow("fremde Endung") << "replay-0123456789abcdef.txt";
        QTest::newRow("Großbuchstaben") << "replay-0123456789ABCDEF.wuxo-replay";
        QTest::newRow("zu kurz") << "replay-0123.wuxo-replay";
    }

    // A list edited by hand, or by a hostile hand, names files the game never
    // wrote: they are neither read as replays nor removed with their entry,
    // and an older program reading the list sees its names and lengths only.
    void fremdeVerweiseAufWiederholungen()
    {
        QFETCH(QString, wert);
        const QString opfer = ordner->filePath("opfer");
        wert.replace("OPFER", opfer);
        QFile datei(opfer);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        speicher::SchreibeDatei("[HitListe]\nName1=Anna\nScore1=9\nReplay1=" + wert.toUtf8() + "\n");
        const auto gelesen = Bestenlistenspeicher::Lies();
        QCOMPARE(gelesen.Liste[0], (Eintrag{"Anna", "9"}));
        QCOMPARE(Bestenlistenspeicher::Loesche(), std::nullopt);
        QVERIFY(QFile::exists(opfer));
        QVERIFY(QFile::exists(Bestenlistenspeicher::Datei()));
    }
};

QTEST_GUILESS_MAIN(TestBestenliste)
#include "test_bestenliste.moc"
