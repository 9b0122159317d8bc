// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file that the list shares with the rest of the program: where
// it is, and that each part's save keeps the others' groups.
#include "system/Einstellungsdatei.h"
#include "Speicherhilfen.h"

#include <QRect>

using namespace Qt::StringLiterals;
using wuxo::Einstellungsdatei;
using wuxo::Bestenlistenspeicher;
using wuxo::Speicherfehler;

class TestEinstellungsdatei : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    QByteArray heim = qgetenv("HOME");

private slots:
    void init()
    {
        ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        qputenv("HOME", heim);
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
};

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "test_einstellungsdatei.moc"
