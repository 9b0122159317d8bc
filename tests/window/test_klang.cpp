// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Klang.h"
#include "window/AppPfad.h"
#include "tests/klang/Einsaetze.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace wuxo;

// The effects play through SDL's "disk" output, which writes what the mixer
// hands on to a file in real time instead of to a sound server: what lands
// there is what a player would hear.
class TestKlang : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        ausgabe = ordner->filePath("ausgabe.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(ausgabe));
    }

    // Whatever lies in the folder, and whether or not there is an output,
    // asking for a sound returns without a fault.
    void SpieltOhneFehlerWasEsGibt_data()
    {
        QTest::addColumn<QByteArray>("treiber");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("verfuegbar");
        QTest::newRow("files missing") << QByteArray("disk") << QByteArray() << true;
        QTest::newRow("files damaged") << QByteArray("disk") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << true;
        QTest::newRow("files empty") << QByteArray("disk") << QByteArray("") << true;
        QTest::newRow("no output") << QByteArray("keiner") << QByteArray() << false;
    }

    void SpieltOhneFehlerWasEsGibt()
    {
        QFETCH(QByteArray, treiber);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, verfuegbar);
        qputenv("SDL_AUDIODRIVER", treiber);
        if (!inhalt.isNull()) {
            for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV"}) {
                QFile datei(ordner->filePath(name));
                QVERIFY(datei.open(QIODevice::WriteOnly));
                datei.write(inhalt);
            }
        }

        Klang klang([this](const QString& datei) { return ordner->filePath(datei); });
        QCOMPARE(klang.Verfuegbar(), verfuegbar);
        for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV", "UNBEKANNT.WAV", ""})
            klang.Spiele(QString::fromLatin1(name));
    }

    // Played again and again, an effect is heard every time.
    void ErklingtJedesMal()
    {
        Klang klang(AppDatei);
        QVERIFY(klang.Verfuegbar());
        for (int mal = 1; mal <= 30; ++mal) {
            klang.Spiele("STEP.WAV");
            QTRY_COMPARE_WITH_TIMEOUT(Einsaetze().size(), std::size_t(mal), 2000);
        }
    }

    // An effect asked for while another rings plays over it: neither the one
    // ringing is cut off nor the new one dropped, so the end sound is heard
    // for its whole second either way.
    void ErklingtUeberDemVorigen_data()
    {
        QTest::addColumn<QString>("erst");
        QTest::addColumn<QString>("dann");
        QTest::newRow("step over the end") << "ENDE.WAV" << "STEP.WAV";
        QTest::newRow("end over a step") << "STEP.WAV" << "ENDE.WAV";
    }

    void ErklingtUeberDemVorigen()
    {
        QFETCH(QString, erst);
        QFETCH(QString, dann);
        Klang klang(AppDatei);
        klang.Spiele(erst);
        klang.Spiele(dann);
        QTRY_COMPARE_WITH_TIMEOUT(Einsaetze().size(), std::size_t(1), 3000);
        QCOMPARE_GE(Einsaetze().front().DauerMs, 900);
    }

private:
    std::vector<Einsatz> Einsaetze() const
    {
        QFile datei(ausgabe);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = datei.readAll();
        const std::span proben(reinterpret_cast<const std::int16_t*>(bytes.constData()), bytes.size() / 2);
        return FindeEinsaetze(proben, 2, 44100);
    }

    std::unique_ptr<QTemporaryDir> ordner;
    QString ausgabe;
};

QTEST_GUILESS_MAIN(TestKlang)
#include "test_klang.moc"
