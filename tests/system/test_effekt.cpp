// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Effekt.h"

#include <QTest>

#include <cstring>

using namespace wuxo;

namespace {

void SchreibeLE(QByteArray& ziel, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        ziel.append(static_cast<char>((wert >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file as the game's sounds are written, with `proben`
// samples of a ramp; the header's fields may be given wrong.
QByteArray Wave(int proben, int kanaele = 1, std::uint32_t abtastrate = 44100, int bits = 16,
                std::int64_t datenlaenge = -1)
{
    const std::uint32_t daten = datenlaenge < 0 ? static_cast<std::uint32_t>(proben * kanaele * 2)
                                                : static_cast<std::uint32_t>(datenlaenge);
    QByteArray datei("RIFF");
    SchreibeLE(datei, 36 + daten, 4);
    datei.append("WAVEfmt ");
    SchreibeLE(datei, 16, 4);
    SchreibeLE(datei, 1, 2);
    SchreibeLE(datei, kanaele, 2);
    SchreibeLE(datei, abtastrate, 4);
    SchreibeLE(datei, abtastrate * kanaele * bits / 8, 4);
    SchreibeLE(datei, kanaele * bits / 8, 2);
    SchreibeLE(datei, bits, 2);
    datei.append("data");
    SchreibeLE(datei, daten, 4);
    for (int i = 0; i < proben * kanaele; ++i)
        SchreibeLE(datei, static_cast<std::uint32_t>(i * 7), 2);
    return datei;
}

constexpr std::size_t Grenze = 64 * 1024;

} // namespace

class TestEffekt : public QObject {
    Q_OBJECT

private slots:
    // Whatever lies at a sound's place decodes to samples as they were
    // written, or to nothing, without a fault: `proben` -1 is nothing.
    void DekodiertWasEinKlangIst_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("proben");
        QTest::addColumn<int>("kanaele");

        QTest::newRow("mono") << Wave(1000) << 1000 << 1;
        QTest::newRow("stereo") << Wave(1000, 2) << 2000 << 2;
        QTest::newRow("data cut short") << Wave(1000).left(44 + 600) << 300 << 1;
        QTest::newRow("data longer than the header says") << Wave(1000, 1, 44100, 16, 400) << 200 << 1;
        QTest::newRow("at the limit") << Wave(Grenze / 2) << int(Grenze / 2) << 1;
        QTest::newRow("one sample over the limit") << Wave(Grenze / 2 + 1) << -1 << 0;
        // What the file holds counts, not what its header promises.
        QTest::newRow("header claims far more than the file holds")
            << Wave(10, 1, 44100, 16, 0x7ffffff0) << 10 << 1;
        QTest::newRow("no samples") << Wave(0) << -1 << 0;
        QTest::newRow("no channels") << Wave(100, 0) << -1 << 0;
        QTest::newRow("no sample rate") << Wave(100, 1, 0) << -1 << 0;
        QTest::newRow("header only") << Wave(100).left(44) << -1 << 0;
        QTest::newRow("header cut short") << Wave(100).left(30) << -1 << 0;
        QTest::newRow("text") << QByteArray("kein Klang, nur Text") << -1 << 0;
        QTest::newRow("empty") << QByteArray() << -1 << 0;
    }

    void DekodiertWasEinKlangIst()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, proben);
        QFETCH(int, kanaele);

        const auto effekt = DekodiereEffekt(datei, Grenze);
        QCOMPARE(effekt.has_value(), proben >= 0);
        if (!effekt)
            return;
        QCOMPARE(effekt->Kanaele, kanaele);
        QCOMPARE(effekt->Abtastrate, 44100);
        QCOMPARE(int(effekt->Proben.size()), proben);
        // The samples are the ones written, in their order.
        for (int i = 0; i < proben; ++i)
            QCOMPARE(effekt->Proben[i], static_cast<std::int16_t>(i * 7));
    }
};

QTEST_GUILESS_MAIN(TestEffekt)
#include "test_effekt.moc"
