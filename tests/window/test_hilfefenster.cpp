// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfefenster.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace wuxo;

namespace {

// Lets a reader that waits at the pipe `pfad` go on after a while, and tells
// whether one waited: a program that opens a pipe where it expects a file
// waits for a writer that never comes.
class Rohrwache {
public:
    explicit Rohrwache(QString pfad)
        : faden([this, pfad = std::move(pfad)] {
            std::unique_lock sperre(mutex);
            if (bedingung.wait_for(sperre, std::chrono::seconds(20), [this] { return fertig; }))
                return;
            const int ende = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (ende >= 0) {
                gewartet = true;
                ::close(ende);
            }
        })
    {
    }
    Rohrwache(const Rohrwache&) = delete;
    Rohrwache& operator=(const Rohrwache&) = delete;
    ~Rohrwache() { Ende(); }

    bool Ende()
    {
        {
            const std::lock_guard sperre(mutex);
            fertig = true;
        }
        bedingung.notify_all();
        if (faden.joinable())
            faden.join();
        return gewartet;
    }

private:
    std::mutex mutex;
    std::condition_variable bedingung;
    bool fertig = false;
    std::atomic<bool> gewartet = false;
    std::thread faden;
};

// How many pixels of the page's picture, pure red, the window shows.
int RotePunkte(QWidget& fenster)
{
    const QImage bild = fenster.grab().toImage();
    int rote = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            rote += bild.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    }
    return rote;
}

} // namespace

class TestHilfefenster : public QObject {
    Q_OBJECT

private slots:
    // The text shown for a help file that is there, is missing, or is a
    // folder.
    void ZeigtDieHilfeOderSagtWasFehlt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("erwartet");

        const QStringList fehlt{"nicht gefunden", "/WUXO.HTML"};
        QTest::newRow("file present") << "datei" << QStringList{"Spielregeln", "Äpfel für die Schlange", "größer"};
        QTest::newRow("file missing") << "fehlt" << fehlt;
        QTest::newRow("folder in its place") << "ordner" << fehlt;
        // Nobody writes to it: opened as a file, it would never answer.
        QTest::newRow("pipe in its place") << "fifo" << fehlt;
    }

    void ZeigtDieHilfeOderSagtWasFehlt()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, erwartet);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        if (art == "ordner") {
            QVERIFY(QDir(ordner.path()).mkdir("WUXO.HTML"));
        } else if (art == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(ordner.filePath("WUXO.HTML")).constData(), 0600), 0);
        } else if (art == "datei") {
            QFile datei(ordner.filePath("WUXO.HTML"));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Hilfe</title></head>"
                        "<body><h1>Spielregeln</h1><p>Äpfel für die Schlange machen sie größer.</p></body></html>");
        }

        Hilfefenster fenster(ordner.filePath("WUXO.HTML"));
        const QString text = fenster.findChild<QTextBrowser*>()->toPlainText();
        for (const QString& teil : erwartet)
            QVERIFY2(text.contains(teil), qPrintable(text));
    }

    // A screen reader meets a window, and a page whose tables read as rows
    // of text, one line a row and a tab between cells, with nothing in it a
    // voice cannot speak; every offset still names the page's own place.
    void LiestSichAlsFensterMitTextUndTabellen()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QFile datei(ordner.filePath("WUXO.HTML"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Hilfe</title></head><body>"
                    "<h2>Tasten</h2><table border=\"1\"><tr><th>Taste</th><th>Wirkung</th></tr>"
                    "<tr><td>F1</td><td>Hilfe&nbsp;(diese Seite)</td></tr>"
                    "<tr><td>F2</td><td><table><tr><td>Neues</td><td>Spiel</td></tr></table></td></tr></table>"
                    "<p>Viel Spa\xc3\x9f</p></body></html>");
        datei.close();

        Hilfefenster fenster(datei.fileName());
        fenster.Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&fenster);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::Window);
        QCOMPARE(zugang->text(QAccessible::Name), QString("Hilfe"));

        auto* browser = fenster.findChild<QTextBrowser*>();
        QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(browser);
        QVERIFY(seite && seite->textInterface());
        QCOMPARE(seite->parent()->object(), &fenster);
        QVERIFY(seite->state().readOnly);
        QAccessibleTextInterface* text = seite->textInterface();
        QCOMPARE(text->characterCount(), browser->document()->characterCount() - 1);
        const QString gelesen = text->text(0, text->characterCount());
        QCOMPARE(gelesen.size(), text->characterCount());
        for (const QChar zeichen : gelesen)
            QVERIFY2(zeichen.isPrint() || zeichen == u'\n' || zeichen == u'\t',
                     qPrintable(QString("U+%1 in %2").arg(zeichen.unicode(), 4, 16, QChar(u'0')).arg(gelesen)));
        for (const char* zeile : {"\nTaste\tWirkung\n", "\nF1\tHilfe (diese Seite)\n", "\nF2\t\nNeues\tSpiel\n",
                                  "\nViel Spa\xc3\x9f"})
            QVERIFY2(gelesen.contains(QString::fromUtf8(zeile)), qPrintable(gelesen));

        // A line of the table as the reader asks for it, and the caret where
        // the reader puts it.
        const int f1 = gelesen.indexOf("F1");
        int anfang = -1, ende = -1;
        QCOMPARE(text->textAtOffset(f1 + 1, QAccessible::LineBoundary, &anfang, &ende).trimmed(),
                 QString("F1\tHilfe (diese Seite)"));
        text->setCursorPosition(f1);
        QCOMPARE(browser->textCursor().position(), f1);
        QCOMPARE(browser->document()->characterAt(f1), QChar(u'F'));
        QVERIFY(!text->characterRect(f1).isEmpty());
    }

    void ZeigtNurBilderAusSeinemOrdner_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<bool>("gezeigt");
        QTest::newRow("beside the page") << "bild.png" << true;
        QTest::newRow("in a folder below it") << "bilder/bild.png" << true;
        QTest::newRow("a pipe") << "rohr.png" << false;
        QTest::newRow("larger than a help file") << "gross.png" << false;
        QTest::newRow("in another folder") << "../anderswo/bild.png" << false;
        QTest::newRow("in another folder, by its full name") << "ANDERSWO" << false;
        QTest::newRow("a link to another folder") << "verweis.png" << false;
    }

    // The page's pictures are data files like the page: from its own folder,
    // of a help file's size, and never a pipe that would hold the window up.
    void ZeigtNurBilderAusSeinemOrdner()
    {
        QFETCH(QString, quelle);
        QFETCH(bool, gezeigt);

        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        QDir ordner(wurzel.path());
        QVERIFY(ordner.mkpath("hilfe/bilder") && ordner.mkpath("anderswo"));
        QVERIFY(ordner.cd("hilfe"));
        QImage rot(40, 40, QImage::Format_RGB32);
        rot.fill(Qt::red);
        for (const QString& ort : {ordner.filePath("bild.png"), ordner.filePath("bilder/bild.png"),
                                   wurzel.filePath("anderswo/bild.png")})
            QVERIFY(rot.save(ort));
        QFile gross(ordner.filePath("gross.png"));
        QVERIFY(gross.open(QIODevice::WriteOnly));
        QFile klein(ordner.filePath("bild.png"));
        QVERIFY(klein.open(QIODevice::ReadOnly));
        // What follows the picture's end is read and left alone.
        gross.write(klein.readAll() + QByteArray(1100 * 1024, '\0'));
        gross.close();
        QVERIFY(QFile::link(wurzel.filePath("anderswo/bild.png"), ordner.filePath("verweis.png")));
        QCOMPARE(::mkfifo(QFile::encodeName(ordner.filePath("rohr.png")).constData(), 0600), 0);
        if (quelle == "ANDERSWO")
            quelle = QUrl::fromLocalFile(wurzel.filePath("anderswo/bild.png")).toString();

        QFile seite(ordner.filePath("WUXO.HTML"));
        QVERIFY(seite.open(QIODevice::WriteOnly));
        seite.write(QStringLiteral("<html><body><p>Spielregeln</p><img src=\"%1\"></body></html>")
                        .arg(quelle.toHtmlEscaped())
                        .toUtf8());
        seite.close();

        // Started from the page's folder, where a name that leads elsewhere
        // still finds a file for whatever reads it from the current folder.
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner.path()));
        const auto zurueck = qScopeGuard([&vorher] { QDir::setCurrent(vorher); });
        Rohrwache wache(ordner.filePath("rohr.png"));
        Hilfefenster fenster(seite.fileName());
        fenster.Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const int rote = RotePunkte(fenster);
        QVERIFY2(!wache.Ende(), "the window waited at the pipe");
        QVERIFY(fenster.findChild<QTextBrowser*>()->toPlainText().contains("Spielregeln"));
        QCOMPARE(rote > 0, gezeigt);
    }

    void SchliesstMitEscapeUndKommtWieder()
    {
        QTemporaryDir ordner;
        Hilfefenster fenster(ordner.filePath("WUXO.HTML"));
        fenster.Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(fenster.windowTitle().contains("Hilfe"));

        QTest::keyClick(fenster.findChild<QTextBrowser*>(), Qt::Key_Escape);
        QVERIFY(!fenster.isVisible());

        // A second F1 brings it back after closing, and out of the task bar.
        fenster.Zeige();
        QVERIFY(fenster.isVisible());
        fenster.showMinimized();
        fenster.Zeige();
        QVERIFY(fenster.isVisible());
        QVERIFY(!fenster.isMinimized());
    }
};

QTEST_MAIN(TestHilfefenster)
#include "test_hilfefenster.moc"
