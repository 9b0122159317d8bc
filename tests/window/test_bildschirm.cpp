// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player sees during a long game in the real main window: after
// every tick the screen must show exactly what a full redraw of the game state
// shows, pixel for pixel, on every level and window size. CTest runs the table
// once for each desktop scale (QT_SCALE_FACTOR), where cell edges fall between
// logical pixels.
#include "window/Hauptfenster.h"
#include "system/AppPfad.h"
#include "render/Hintergrund.h"
#include "render/Spielfeldansicht.h"
#include "tests/window/Testbildschirme.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace wuxo;

Q_DECLARE_METATYPE(wuxo::Spielstaerke)

namespace {

// The part of the window's backing store that the board covers, in device
// pixels: what the window system was handed to show. grab() would not do: it
// has the board paint itself whole, which shows the game state whatever the
// ticks did or failed to show.
struct Bildschirm {
    const QImage* fenster = nullptr;
    // The board's device pixels within the window's, cut to the window,
    // which may end within the board's last row.
    QRect bereich;
    QPoint ecke;

    Bildschirm(const Spielfeldansicht& brett, QSize geraetegroesse)
    {
        QPaintDevice* geraet = brett.window()->backingStore()->paintDevice();
        if (geraet->devType() != QInternal::Image)
            return;
        fenster = static_cast<const QImage*>(geraet);
        // Qt rounds a widget's place to device pixels like this.
        const QPointF ort = QPointF(brett.mapTo(brett.window(), QPoint(0, 0))) * brett.devicePixelRatio();
        ecke = QPoint(qRound(ort.x()), qRound(ort.y()));
        bereich = QRect(ecke, geraetegroesse).intersected(fenster->rect());
        // The status line below is drawn after the board and so owns a
        // device row the two share at fractional scales.
        if (const auto* leiste = brett.window()->findChild<QStatusBar*>(); leiste && leiste->isVisible()) {
            const int oben = qRound(leiste->mapTo(brett.window(), QPoint(0, 0)).y() * brett.devicePixelRatio());
            bereich.setBottom(std::min(bereich.bottom(), oben - 1));
        }
    }

    // Where the board's pixels differ from `erwartet`, or an empty text.
    QString Unterschied(const QImage& erwartet) const
    {
        const auto zeile = [&](int y) { return reinterpret_cast<const QRgb*>(fenster->constScanLine(y)) + bereich.left(); };
        const auto soll = [&](int y) { return reinterpret_cast<const QRgb*>(erwartet.constScanLine(y - ecke.y())) + bereich.left() - ecke.x(); };
        const auto breite = static_cast<std::size_t>(bereich.width()) * sizeof(QRgb);
        qsizetype anzahl = 0;
        QRect falsch;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
            if (std::memcmp(zeile(y), soll(y), breite) == 0)
                continue;
            for (int x = 0; x < bereich.width(); ++x) {
                if (zeile(y)[x] != soll(y)[x]) {
                    ++anzahl;
                    falsch |= QRect(bereich.left() - ecke.x() + x, y - ecke.y(), 1, 1);
                }
            }
        }
        if (anzahl == 0)
            return {};
        return QStringLiteral("%1 pixels differ within (%2, %3) to (%4, %5)")
            .arg(anzahl)
            .arg(falsch.left())
            .arg(falsch.top())
            .arg(falsch.right())
            .arg(falsch.bottom());
    }
};

// A full redraw of the game state, made here layer by layer over the
// stretched background with the board's own tiles. Each tile stays within
// its cell, so a cell's pixels follow from what the cell holds alone: only
// the cells whose content changed are drawn again.
class Neuaufbau {
public:
    Neuaufbau(Spielfeldansicht& brett, QSize geraetegroesse)
        : brett(brett),
          hintergrund(Grund(brett, geraetegroesse)),
          bild(hintergrund.copy())
    {
    }

    static QImage Grund(const Spielfeldansicht& brett, QSize geraetegroesse)
    {
        QImage grund = Hintergrund(AppDatei).Gestreckt(geraetegroesse).convertToFormat(QImage::Format_RGB32);
        Spielfeldansicht::DimmeFuerZellen(grund, brett.ZellBreite(), brett.ZellHoehe());
        return grund;
    }

    const QImage& Bild(const Spielzustand& z)
    {
        inhalte.resize(static_cast<std::size_t>(z.AnzahlSpalten) * z.AnzahlZeilen, -1);
        QPainter maler(&bild);
        for (std::int16_t x = 0; x < z.AnzahlSpalten; ++x) {
            for (std::int16_t y = 0; y < z.AnzahlZeilen; ++y) {
                const std::int16_t code = z.Spielfeld(x, y);
                const bool kopf = x == z.KopfX && y == z.KopfY;
                const bool schwanz = x == z.SchwanzX && y == z.SchwanzY;
                int& inhalt = inhalte[static_cast<std::size_t>(x) * z.AnzahlZeilen + y];
                const int jetzt = code * 4 + kopf * 2 + schwanz;
                if (std::exchange(inhalt, jetzt) == jetzt)
                    continue;
                const QRect zelle = brett.Zellrechteck(x, y);
                const auto lege = [&](Kachel kachel) {
                    maler.drawImage(zelle.topLeft(), brett.Kachelbild(kachel, zelle.size()));
                };
                maler.setCompositionMode(QPainter::CompositionMode_Source);
                maler.drawImage(zelle.topLeft(), hintergrund, zelle);
                maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
                if (code >= Rechts && code <= Oben)
                    lege(Kachel::Koerper);
                else if (code == Futter)
                    lege(Kachel::Futter);
                else if (code == Hindernis)
                    lege(Kachel::Hindernis);
                if (kopf)
                    lege(Kachel::Kopf);
                if (schwanz)
                    lege(Kachel::Schwanz);
            }
        }
        return bild;
    }

private:
    Spielfeldansicht& brett;
    const QImage hintergrund;
    QImage bild;
    // What each cell showed when last drawn, -1 for not yet.
    std::vector<int> inhalte;
};

// Steers like a careful player with a fixed seed: never into an obstacle,
// the body or off the board, never into the smaller of two parts of the board
// the body splits it into, towards
// an apple next to the head, otherwise mostly straight on. Gives no key when
// the snake is trapped.
class Steuermann {
public:
    std::optional<Qt::Key> Taste(const Spielzustand& z)
    {
        struct Zug {
            std::int16_t richtung;
            Qt::Key taste;
            int raum;
            bool apfel;
        };
        std::vector<Zug> zuege;
        for (const auto& [richtung, taste] : {std::pair{Rechts, Qt::Key_Right}, std::pair{Links, Qt::Key_Left},
                                              std::pair{Unten, Qt::Key_Down}, std::pair{Oben, Qt::Key_Up}}) {
            std::int16_t x = z.KopfX;
            std::int16_t y = z.KopfY;
            Schritt(richtung, x, y);
            if (Frei(z, x, y))
                zuege.push_back({richtung, taste, Raum(z, x, y), z.Spielfeld(x, y) == Futter});
        }
        if (zuege.empty())
            return std::nullopt;
        int meisterRaum = 0;
        for (const Zug& zug : zuege)
            meisterRaum = std::max(meisterRaum, zug.raum);
        std::erase_if(zuege, [&](const Zug& zug) { return zug.raum < meisterRaum; });
        for (const Zug& zug : zuege)
            if (zug.apfel)
                return zug.taste;
        for (const Zug& zug : zuege)
            if (zug.richtung == z.Richtung && zufall() % 4 != 0)
                return zug.taste;
        return zuege[zufall() % zuege.size()].taste;
    }

private:
    static bool Frei(const Spielzustand& z, int x, int y)
    {
        return z.ImSpielbereich(x, y) && (z.Spielfeld(x, y) == Leer || z.Spielfeld(x, y) == Futter);
    }

    // The free cells reachable from (x, y).
    static int Raum(const Spielzustand& z, int x, int y)
    {
        std::vector<bool> gesehen(static_cast<std::size_t>(z.AnzahlSpalten) * z.AnzahlZeilen);
        const auto index = [&](int px, int py) { return static_cast<std::size_t>(py) * z.AnzahlSpalten + px; };
        std::vector<std::pair<int, int>> offen{{x, y}};
        gesehen[index(x, y)] = true;
        int anzahl = 0;
        while (!offen.empty()) {
            const auto [px, py] = offen.back();
            offen.pop_back();
            ++anzahl;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = px + dx;
                const int ny = py + dy;
                // The tail moves on as the head does.
                const bool schwanz = nx == z.SchwanzX && ny == z.SchwanzY;
                if ((Frei(z, nx, ny) || schwanz) && !gesehen[index(nx, ny)]) {
                    gesehen[index(nx, ny)] = true;
                    offen.emplace_back(nx, ny);
                }
            }
        }
        return anzahl;
    }

    std::minstd_rand zufall{20261215};
};

// Long games where the board is small, shorter ones where every comparison
// reads millions of pixels: each game compares about as many. The
// sanitizers' build, several times slower, plays less.
int Ticks(QSize geraetegroesse)
{
#ifdef WUXO_SANITIZE
    constexpr double Pixel = 1.5e7;
#else
    constexpr double Pixel = 6e7;
#endif
    return std::clamp(static_cast<int>(Pixel / (double(geraetegroesse.width()) * geraetegroesse.height())), 30, 300);
}

} // namespace

class TestBildschirm : public QObject {
    Q_OBJECT

    QTemporaryDir einstellungen;

private slots:
    // The window keeps the levels chosen here in a settings file of the
    // test's own, not in the player's.
    void initTestCase()
    {
        QVERIFY(einstellungen.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(einstellungen.filePath("daten")));
    }

    void JederTickZeigtDenNeuaufbau_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QSize>("client");
        const std::array<std::pair<const char*, const char*>, 3> stufen{
            {{"Anfaenger", "beginner"}, {"Fortgeschrittener", "intermediate"}, {"Profi", "expert"}}};
        for (const auto& [stufe, name] : stufen) {
            // The window's first size, an odd one, and a maximized window on
            // a full-HD screen.
            QTest::addRow("%s, first size", name) << QString::fromLatin1(stufe) << QSize();
            QTest::addRow("%s, 777 x 555", name) << QString::fromLatin1(stufe) << QSize(777, 555);
            QTest::addRow("%s, 1920 x 1080", name) << QString::fromLatin1(stufe) << QSize(1920, 1080);
        }
        // The board of the first window on a screen of 800 x 600 at a scale
        // of 2.5: cells of 6 device pixels, the board's corner half a device
        // pixel below a logical one, where a tile whose first row was the
        // last a tick repainted went unshown.
        QTest::addRow("expert, 165 x 119") << QStringLiteral("Profi") << QSize(165, 119);
    }

    void JederTickZeigtDenNeuaufbau()
    {
        QFETCH(QString, stufe);
        QFETCH(QSize, client);
        Hauptfenster fenster([] {});
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* brett = fenster.findChild<Spielfeldansicht*>();
        QVERIFY(brett);
        if (client.isValid()) {
            // Menu and status line keep their height; the board takes the rest.
            fenster.resize(client + fenster.size() - brett->size());
            QTRY_COMPARE(brett->size(), client);
        }
        QAction* stufenwahl = fenster.findChild<QAction*>(QStringLiteral("mm_Datei_Spielstaerke_") + stufe);
        stufenwahl->trigger();
        fenster.findChild<QAction*>("mm_Datei_Neues")->trigger();
        auto* timer = fenster.findChild<QTimer*>("Takt");
        // Only the test moves the snake.
        timer->setInterval(3600 * 1000);

        const Spielzustand& z = fenster.Zustand();
        const QSize geraetegroesse = (QSizeF(brett->size()) * brett->devicePixelRatio()).toSize();
        Neuaufbau neuaufbau(*brett, geraetegroesse);
        Steuermann steuermann;
        // Should the game end after all, the high-score list must not wait
        // for a player.
        QTimer abweiser;
        connect(&abweiser, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        abweiser.start(10);
        const int ticks = Ticks(geraetegroesse);
        for (int tick = 1; tick <= ticks; ++tick) {
            std::optional<Qt::Key> taste = steuermann.Taste(z);
            // A trapped snake is saved by choosing the level again, which
            // sets up a new board while the game runs on.
            if (!taste) {
                stufenwahl->trigger();
                timer->setInterval(3600 * 1000);
                taste = steuermann.Taste(z);
                QVERIFY(taste);
            }
            QTest::keyClick(&fenster, *taste);
            QTimerEvent ereignis(timer->timerId());
            QCoreApplication::sendEvent(timer, &ereignis);
            QCoreApplication::processEvents();
            QVERIFY2(timer->isActive(), qPrintable(QStringLiteral("the game ended at tick %1, at (%2, %3)").arg(tick).arg(z.KopfX).arg(z.KopfY)));
            const Bildschirm bildschirm(*brett, geraetegroesse);
            QVERIFY(bildschirm.fenster);
            const QString fehler = bildschirm.Unterschied(neuaufbau.Bild(z));
            QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(fehler)));
        }
        QVERIFY(timer->isActive());
    }
};

int main(int argc, char* argv[])
{
    // The first window is sized to the screen, so the game is played on a
    // screen of full HD, as most players have, not on the offscreen
    // platform's small one.
    QTemporaryDir ordner;
    if (!NimmTestbildschirme(ordner, {QRect(0, 0, 1920, 1080)}))
        return 2;
    QApplication anwendung(argc, argv);
    TestBildschirm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bildschirm.moc"
