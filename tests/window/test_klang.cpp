#include "window/Klang.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

using namespace wuxo;

class TestKlang : public QObject {
    Q_OBJECT

private slots:
    void VerfuegbarFolgtDenAudioausgaengen()
    {
        const Klang klang([](const QString& datei) { return "/nicht/vorhanden/" + datei; });
        QCOMPARE(klang.Verfuegbar(), !QMediaDevices::audioOutputs().isEmpty());
    }

    // Whatever lies in the folder, and whether or not the machine can play at
    // all, asking for a sound returns at once without a fault.
    void SpieltOhneFehlerWasEsGibt_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("files missing") << QByteArray();
        QTest::newRow("files damaged") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16);
        QTest::newRow("files empty") << QByteArray("");
    }

    void SpieltOhneFehlerWasEsGibt()
    {
        QFETCH(QByteArray, inhalt);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        if (!inhalt.isNull()) {
            for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV"}) {
                QFile datei(ordner.filePath(name));
                QVERIFY(datei.open(QIODevice::WriteOnly));
                datei.write(inhalt);
            }
        }

        Klang klang([&ordner](const QString& datei) { return ordner.filePath(datei); });
        // A missing file is not even loaded, and without an audio output nothing is.
        QCOMPARE(klang.findChildren<QSoundEffect*>().size(), inhalt.isNull() || !klang.Verfuegbar() ? 0 : 3);
        for (int runde = 0; runde < 3; ++runde) {
            for (const char* name : {"STEP.WAV", "FUTTER.WAV", "ENDE.WAV", "UNBEKANNT.WAV", ""})
                klang.Spiele(QString::fromLatin1(name));
            // Whatever the loading has queued runs between the requests. A
            // damaged file may stay "loading" for good: nothing waits for it.
            QCoreApplication::processEvents();
        }
    }
};

QTEST_MAIN(TestKlang)
#include "test_klang.moc"
