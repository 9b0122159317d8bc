// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, sounds and help page are made by hand or by generators; these
// checks catch a tile drawing that does not parse or lost its transparency, a
// background size that is no longer indexed or shows another scene than the
// others, a sound the player's audio cannot play, and a help page that names
// keys or menu items the program lacks.

#include "tests/Bildabstand.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

#include <cstdint>
#include <optional>

namespace {

QString laufzeitdatei(const QString& name)
{
    return QStringLiteral(WUXO_APP_DIR "/") + name;
}

QByteArray leseDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

struct Wave {
    quint16 format = 0;
    quint16 kanaele = 0;
    quint32 abtastrate = 0;
    quint16 bits = 0;
    QByteArray daten;
};

// Walks the RIFF chunks as a player would, so a wrong chunk size shows up as
// a missing or truncated data chunk.
std::optional<Wave> leseWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != static_cast<quint32>(bytes.size() - 8))
        return std::nullopt;
    Wave wave;
    bool formatGefunden = false;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray kennung = bytes.mid(pos, 4);
        const quint32 groesse = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const char* inhalt = bytes.constData() + pos + 8;
        if (static_cast<qsizetype>(groesse) > bytes.size() - pos - 8)
            return std::nullopt;
        if (kennung == "fmt " && groesse >= 16) {
            wave.format = qFromLittleEndian<quint16>(inhalt);
            wave.kanaele = qFromLittleEndian<quint16>(inhalt + 2);
            wave.abtastrate = qFromLittleEndian<quint32>(inhalt + 4);
            wave.bits = qFromLittleEndian<quint16>(inhalt + 14);
            formatGefunden = true;
        } else if (kennung == "data") {
            wave.daten = bytes.mid(pos + 8, groesse);
        }
        pos += 8 + groesse + (groesse % 2);
    }
    if (!formatGefunden || wave.daten.isEmpty())
        return std::nullopt;
    return wave;
}

qint16 probe(const QByteArray& daten, qsizetype index)
{
    return qFromLittleEndian<qint16>(daten.constData() + 2 * index);
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void kachel_data();
    void kachel();
    void hintergrund_data();
    void hintergrund();
    void klang_data();
    void klang();
    void hilfe_data();
    void hilfe();
    void hilfeIstEigenstaendig_data();
    void hilfeIstEigenstaendig();
};

void TestAssets::kachel_data()
{
    QTest::addColumn<QString>("pfad");
    for (const char* name : {"kopf", "koerper", "schwanz", "futter", "hindernis"})
        QTest::newRow(name) << QStringLiteral(":/wuxo/%1.svg").arg(QLatin1String(name));
}

void TestAssets::kachel()
{
    QFETCH(QString, pfad);
    QSvgRenderer zeichnung(pfad);
    QVERIFY2(zeichnung.isValid(), qPrintable(pfad));
    // The time of the checkout it was built from would make two builds of one
    // commit differ.
    QVERIFY2(!QFileInfo(pfad).lastModified().isValid(), qPrintable(QFileInfo(pfad).lastModified().toString()));
    // Drawn on the grid of the tiles they replace, so nothing shifts.
    QCOMPARE(zeichnung.viewBoxF(), QRectF(0, 0, 32, 32));

    QImage bild(32, 32, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    zeichnung.render(&maler);
    maler.end();
    // The corners must show the cell behind the tile, and the middle the tile.
    QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(bild.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(bild.pixel(0, 31)), 0);
    QCOMPARE(qAlpha(bild.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(bild.pixel(16, 16)), 255);
}

void TestAssets::hintergrund_data()
{
    QTest::addColumn<QString>("pfad");
    const QDir ordner(QStringLiteral(WUXO_APP_DIR));
    const QStringList namen = ordner.entryList({QStringLiteral("HINTERGRUND-*.BMP")}, QDir::Files);
    QVERIFY2(namen.contains(QStringLiteral("HINTERGRUND-640x480.BMP")), qPrintable(namen.join(u' ')));
    // Full HD and 4K each need a size at least as large as the screen.
    QVERIFY2(namen.size() >= 3, qPrintable(namen.join(u' ')));
    for (const QString& name : namen)
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
}

// Every size shows the scene of the smallest, stretched, only finer.
void TestAssets::hintergrund()
{
    QFETCH(QString, pfad);
    const QImage bild(pfad);
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.format(), QImage::Format_Indexed8);
    // A palette of a handful of colours would mean the quantizer broke down.
    QVERIFY(bild.colorCount() > 64);

    const QImage szene =
        QImage(QStringLiteral(WUXO_APP_DIR "/HINTERGRUND-640x480.BMP")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(bild.width() >= szene.width() && bild.height() >= szene.height());
    const QImage verkleinert = bild.convertToFormat(QImage::Format_RGB32)
                                   .scaled(szene.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Grain and brush strokes differ from pixel to pixel; a shifted palm or
    // a hill of another colour differs by far more than this on average.
    const double abstand = MittlererAbstand(verkleinert, szene);
    QVERIFY2(abstand < 3, qPrintable(QString::number(abstand)));
}

void TestAssets::klang_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("mindestMs");
    QTest::addColumn<int>("hoechstMs");
    // The step sounds every 100 ms at the fastest level and must be over by
    // then; the end tune is a short phrase, not a song.
    QTest::newRow("STEP") << laufzeitdatei("STEP.WAV") << 20 << 90;
    QTest::newRow("FUTTER") << laufzeitdatei("FUTTER.WAV") << 80 << 300;
    QTest::newRow("ENDE") << laufzeitdatei("ENDE.WAV") << 500 << 2000;
}

void TestAssets::klang()
{
    QFETCH(QString, pfad);
    QFETCH(int, mindestMs);
    QFETCH(int, hoechstMs);

    const auto wave = leseWave(leseDatei(pfad));
    QVERIFY2(wave, qPrintable(pfad));
    QCOMPARE(wave->format, quint16{1}); // PCM
    QCOMPARE(wave->kanaele, quint16{1});
    QCOMPARE(wave->abtastrate, quint32{44100});
    QCOMPARE(wave->bits, quint16{16});
    QCOMPARE(wave->daten.size() % 2, 0);

    const qsizetype proben = wave->daten.size() / 2;
    const qint64 dauerMs = proben * 1000 / wave->abtastrate;
    QVERIFY2(dauerMs >= mindestMs && dauerMs <= hoechstMs, qPrintable(QStringLiteral("%1 ms").arg(dauerMs)));

    // Starting or stopping far from silence clicks audibly.
    constexpr int leise = 1000;
    QVERIFY(qAbs(probe(wave->daten, 0)) < leise);
    QVERIFY(qAbs(probe(wave->daten, proben - 1)) < leise);
    // Nor may the sound be silent or clip.
    int spitze = 0;
    for (qsizetype i = 0; i < proben; ++i)
        spitze = qMax(spitze, qAbs(int{probe(wave->daten, i)}));
    QVERIFY(spitze > 3000);
    QVERIFY(spitze < 32767);
}

void TestAssets::hilfe_data()
{
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("begriff");
    // Exactly as the menu and the dialog show them in the page's language, so
    // the player finds them.
    for (const char* begriff : {"Neues Spiel", "Spiel anhalten", "Spiel fortsetzen", "Bestenliste", "Sound",
                                "Spielstärke", "Anfänger", "Fortgeschrittener", "Profi", "Ende", "Hilfe",
                                "Info", "Löschen", "Abbruch", "F1", "F2", "F3", "F4", "Strg+N", "Strg+Q",
                                "Pause", "F11", "25 Zeichen", "24 × 16", "40 × 30", "70 × 50", "400 ms",
                                "200 ms", "100 ms"})
        QTest::addRow("WUXO.HTML %s", begriff) << "WUXO.HTML" << QString::fromUtf8(begriff);
    for (const char* begriff : {"New Game", "Pause Game", "Resume Game", "High Scores", "Sound", "Level",
                                "Beginner", "Advanced", "Expert", "Quit", "Help", "Contents", "About Wuxo", "Delete", "Cancel",
                                "F1", "F2", "F3", "F4", "Ctrl+N", "Ctrl+Q", "Pause", "F11", "25 characters",
                                "24 × 16", "40 × 30", "70 × 50", "400 ms", "200 ms", "100 ms"})
        QTest::addRow("WUXO-EN.HTML %s", begriff) << "WUXO-EN.HTML" << QString::fromUtf8(begriff);
}

void TestAssets::hilfe()
{
    QFETCH(QString, seite);
    QFETCH(QString, begriff);
    const QByteArray bytes = leseDatei(laufzeitdatei(seite));
    QVERIFY(!bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY2(!utf8.hasError(), "the help page is UTF-8");
    QVERIFY2(text.contains(begriff), qPrintable(begriff));
}

void TestAssets::hilfeIstEigenstaendig_data()
{
    QTest::addColumn<QString>("seite");
    QTest::newRow("Deutsch") << "WUXO.HTML";
    QTest::newRow("Englisch") << "WUXO-EN.HTML";
}

// The help viewer shows local rich text only: nothing may be fetched or run.
void TestAssets::hilfeIstEigenstaendig()
{
    QFETCH(QString, seite);
    const QString text = QString::fromUtf8(leseDatei(laufzeitdatei(seite))).toLower();
    QVERIFY(!text.isEmpty());
    for (const char* verboten : {"<script", "<img", "<link", "http:", "https:", "src="})
        QVERIFY2(!text.contains(QLatin1String(verboten)), verboten);
}

QTEST_GUILESS_MAIN(TestAssets)
#include "test_assets.moc"
