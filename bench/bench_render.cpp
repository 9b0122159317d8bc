// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's drawing set against the bare pixel work it cannot avoid, done
// with the same painter calls through the same paint events of a shown
// widget, on an expert board in a full-HD and a 4K client area: a full
// redraw, one tick's cells, and a rescale; ticks and rescales also in a
// client area larger than any picture, whose background is enlarged. The rescale is set against the
// way the board rescaled when its tiles were 32-pixel bitmaps (kept in
// heute/) and its background a single 640 x 480 picture.
//
// Sizes are device pixels; run with QT_SCALE_FACTOR set to see a desktop
// scale, where cell edges fall between logical pixels. CPU is the whole
// process's time: Qt stretches pictures on worker threads.

#include "render/Kachelsatz.h"
#include "render/Spielfeldansicht.h"
#include "render/Hintergrund.h"
#include "game/Spielzustand.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

QSize Geraetegroesse(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The logical size of a widget that covers `geraetegroesse` at the desktop
// scale.
QSize Logisch(QSize geraetegroesse)
{
    return (QSizeF(geraetegroesse) / qApp->devicePixelRatio()).toSize();
}

// The background pictures lie beside the executable.
QString ImBauordner(const QString& datei)
{
    return QStringLiteral(WUXO_APP_DIR "/") + datei;
}

// The snake runs to and fro along this row, which is otherwise empty.
constexpr std::int16_t SchlangenZeile = 25;

// An expert board with a tile on every cell but those of the snake's row:
// the heaviest full redraw, and ticks that run into empty cells as in play.
wuxo::Spielzustand VollesBrett()
{
    wuxo::Spielzustand zustand;
    zustand.UebernimmStufe(wuxo::Profi);
    zustand.Spielfeld = wuxo::Spielfeld(zustand.AnzahlSpalten, zustand.AnzahlZeilen);
    const std::array<std::int16_t, 4> codes{wuxo::Rechts, wuxo::Unten, wuxo::Futter, wuxo::Hindernis};
    for (std::int16_t x = 0; x < zustand.AnzahlSpalten; ++x)
        for (std::int16_t y = 0; y < zustand.AnzahlZeilen; ++y)
            if (y != SchlangenZeile)
                zustand.Spielfeld(x, y) = codes[static_cast<std::size_t>(x + y) % codes.size()];
    zustand.Spielfeld(0, SchlangenZeile) = wuxo::Rechts;
    zustand.SchwanzX = 0;
    zustand.SchwanzY = SchlangenZeile;
    zustand.KopfX = 1;
    zustand.KopfY = SchlangenZeile;
    return zustand;
}

// Counts the paint events a widget gets, so a benchmark knows it painted.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget& widget) { widget.installEventFilter(this); }
    long long Anzahl() const { return anzahl; }

protected:
    bool eventFilter(QObject* /*objekt*/, QEvent* ereignis) override
    {
        anzahl += ereignis->type() == QEvent::Paint;
        return false;
    }

private:
    long long anzahl = 0;
};

// Has Qt paint what was asked to be shown, as the event loop does after a
// tick; fails the benchmark unless one paint event came per iteration.
void Zeige()
{
    QCoreApplication::processEvents();
}
void PruefeMalen(benchmark::State& state, const Malzaehler& zaehler, long long vorher)
{
    if (zaehler.Anzahl() - vorher != static_cast<long long>(state.iterations()))
        state.SkipWithError("not every iteration was painted");
}

// A shown board covering the device pixels, painted once, so its window
// buffer is in memory before anything is timed.
struct Tisch {
    wuxo::Spielzustand zustand = VollesBrett();
    wuxo::Spielfeldansicht brett{zustand, ImBauordner};
    Malzaehler gemalt{brett};

    explicit Tisch(QSize geraetegroesse)
    {
        brett.resize(Logisch(geraetegroesse));
        brett.show();
        brett.SkaliereSpielfeld();
        Zeige();
    }

    // The shown board rescales on the resize event, as in the game.
    void SkaliereAuf(QSize geraetegroesse) { brett.resize(Logisch(geraetegroesse)); }

    void PruefeGroesse(benchmark::State& state, QSize geraetegroesse)
    {
        if (brett.Bild().size() != (QSizeF(Logisch(geraetegroesse)) * brett.devicePixelRatio()).toSize())
            state.SkipWithError("the board did not rescale on the resize");
    }
};

// The floor: a shown widget of the same size whose paint event does only the
// bare pixel work, in device pixels, with the board's own stretched
// background, tiles and cell edges.
class Bodenbrett : public QWidget {
public:
    struct Kachelplatz {
        QPoint ort;
        const QImage* bild;
    };

    explicit Bodenbrett(QSize geraetegroesse)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(Logisch(geraetegroesse));
        gestreckt = wuxo::Hintergrund(ImBauordner).Gestreckt((QSizeF(size()) * devicePixelRatio()).toSize());
        show();
        Zeige();
    }

    // What the paint events draw: the background within each rectangle,
    // then the tiles, each laid once without clipping.
    std::vector<QRect> grund;
    std::vector<Kachelplatz> kacheln;
    QImage gestreckt;

protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override
    {
        QPainter maler(this);
        maler.setWorldTransform(QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio()));
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& bereich : grund)
            maler.drawImage(bereich.topLeft(), gestreckt, bereich);
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const Kachelplatz& kachel : kacheln)
            maler.drawImage(kachel.ort, *kachel.bild);
    }
};

// The tiles the board lays on cell (x, y), bottom up.
std::vector<wuxo::Kachel> KachelnAuf(const wuxo::Spielzustand& zustand, std::int16_t x, std::int16_t y)
{
    std::vector<wuxo::Kachel> kacheln;
    switch (zustand.Spielfeld(x, y)) {
    case wuxo::Rechts:
    case wuxo::Unten:
        kacheln.push_back(wuxo::Kachel::Koerper);
        break;
    case wuxo::Futter:
        kacheln.push_back(wuxo::Kachel::Futter);
        break;
    case wuxo::Hindernis:
        kacheln.push_back(wuxo::Kachel::Hindernis);
        break;
    default:
        break;
    }
    if (x == zustand.KopfX && y == zustand.KopfY)
        kacheln.push_back(wuxo::Kachel::Kopf);
    if (x == zustand.SchwanzX && y == zustand.SchwanzY)
        kacheln.push_back(wuxo::Kachel::Schwanz);
    return kacheln;
}

// Screens of full HD and 4K: a board that fills one.
void Bildschirme(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"Breite", "Hoehe"})->Args({1920, 1080})->Args({3840, 2160});
    benchmark->MeasureProcessCPUTime()->UseRealTime();
}

// And the client areas of windows maximized on those screens, which the
// background pictures do not match exactly: title and menu bar take 63 pixels.
void BildschirmeUndFenster(benchmark::internal::Benchmark* benchmark)
{
    Bildschirme(benchmark);
    benchmark->Args({1920, 1080 - 63})->Args({3840, 2160 - 63});
}

// A window far larger than any screen, whose background is enlarged from
// the largest picture there is.
void Riesenfenster(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({8000, 8000});
}

void BildschirmeUndRiesenfenster(benchmark::internal::Benchmark* benchmark)
{
    Bildschirme(benchmark);
    Riesenfenster(benchmark);
}

void BisZumRiesenfenster(benchmark::internal::Benchmark* benchmark)
{
    BildschirmeUndFenster(benchmark);
    Riesenfenster(benchmark);
}

void VollerNeuaufbau(benchmark::State& state)
{
    Tisch tisch(Geraetegroesse(state));
    const long long vorher = tisch.gemalt.Anzahl();
    for (auto _ : state) {
        tisch.brett.SpielFeldRefresh();
        Zeige();
    }
    PruefeMalen(state, tisch.gemalt, vorher);
}
BENCHMARK(VollerNeuaufbau)->Apply(Bildschirme)->Unit(benchmark::kMillisecond);

void VollerNeuaufbauBoden(benchmark::State& state)
{
    Tisch tisch(Geraetegroesse(state));
    Bodenbrett boden(Geraetegroesse(state));
    boden.grund = {boden.gestreckt.rect()};
    for (std::int16_t x = 0; x < tisch.zustand.AnzahlSpalten; ++x) {
        for (std::int16_t y = 0; y < tisch.zustand.AnzahlZeilen; ++y) {
            const QRect zelle = tisch.brett.Zellrechteck(x, y);
            for (const wuxo::Kachel kachel : KachelnAuf(tisch.zustand, x, y))
                boden.kacheln.push_back({zelle.topLeft(), &tisch.brett.Kachelbild(kachel, zelle.size())});
        }
    }
    boden.update();
    Zeige();
    Malzaehler gemalt(boden);
    for (auto _ : state) {
        boden.update();
        Zeige();
    }
    PruefeMalen(state, gemalt, 0);
}
BENCHMARK(VollerNeuaufbauBoden)->Apply(Bildschirme)->Unit(benchmark::kMillisecond);

// A snake of two cells running to and fro along its row. Each step is a
// tick's drawing: the old head cell restored and given a body, the old tail
// cell restored, the new head drawn into its empty cell and the new tail over
// the body it replaces. At either end the snake turns in one step, its two
// cells drawn anew.
struct Schlange {
    std::int16_t schwanz = 0;
    std::int16_t kopf = 1;
    std::int16_t richtung = 1;
    std::int16_t letzte;

    explicit Schlange(std::int16_t spalten) : letzte(static_cast<std::int16_t>(spalten - 1)) {}

    // Calls `schritt(altKopf, altSchwanz, neuKopf)` for a step and
    // `wende(kopf, schwanz)` for a turn, then moves on.
    template <typename Schritt, typename Wende>
    void Weiter(Schritt schritt, Wende wende)
    {
        const auto neu = static_cast<std::int16_t>(kopf + richtung);
        if (neu < 0 || neu > letzte) {
            wende(kopf, schwanz);
            std::swap(kopf, schwanz);
            richtung = static_cast<std::int16_t>(-richtung);
            return;
        }
        schritt(kopf, schwanz, neu);
        schwanz = kopf;
        kopf = neu;
    }
};

void Tick(benchmark::State& state)
{
    Tisch tisch(Geraetegroesse(state));
    wuxo::Spielfeldansicht& brett = tisch.brett;
    constexpr std::int16_t y = SchlangenZeile;
    Schlange schlange(tisch.zustand.AnzahlSpalten);
    const auto tick = [&] {
        schlange.Weiter(
            [&](std::int16_t kopf, std::int16_t schwanz, std::int16_t neu) {
                brett.StelleHintergrundwiederher(kopf, y);
                brett.ZeichneKoerperBild(kopf, y);
                brett.StelleHintergrundwiederher(schwanz, y);
                brett.ZeichneKopfBild(neu, y);
                brett.ZeichneSchwanzBild(kopf, y);
            },
            [&](std::int16_t kopf, std::int16_t schwanz) {
                brett.StelleHintergrundwiederher(kopf, y);
                brett.StelleHintergrundwiederher(schwanz, y);
                brett.ZeichneKopfBild(schwanz, y);
                brett.ZeichneKoerperBild(kopf, y);
                brett.ZeichneSchwanzBild(kopf, y);
            });
        Zeige();
    };
    // The snake's tiles are drawn at their first use, before the timing.
    tick();
    const long long vorher = tisch.gemalt.Anzahl();
    for (auto _ : state)
        tick();
    PruefeMalen(state, tisch.gemalt, vorher);
}
BENCHMARK(Tick)->Apply(BildschirmeUndRiesenfenster)->Unit(benchmark::kMicrosecond);

// The same steps as bare pixel work: the background of the changed cells
// copied, the tiles laid over it, after the same requests to show the cells.
void TickBoden(benchmark::State& state)
{
    Tisch tisch(Geraetegroesse(state));
    wuxo::Spielfeldansicht& brett = tisch.brett;
    constexpr std::int16_t y = SchlangenZeile;
    Bodenbrett boden(Geraetegroesse(state));
    const auto zeige = [&](std::initializer_list<std::int16_t> spalten) {
        for (const std::int16_t x : spalten) {
            const QRect zelle = brett.Zellrechteck(x, y);
            boden.grund.push_back(zelle);
            boden.update(QRectF(QPointF(zelle.topLeft()) / boden.devicePixelRatio(),
                                QSizeF(zelle.size()) / boden.devicePixelRatio())
                             .toAlignedRect());
        }
    };
    const auto lege = [&](wuxo::Kachel kachel, std::int16_t x) {
        const QRect zelle = brett.Zellrechteck(x, y);
        boden.kacheln.push_back({zelle.topLeft(), &brett.Kachelbild(kachel, zelle.size())});
    };
    Schlange schlange(tisch.zustand.AnzahlSpalten);
    Malzaehler gemalt(boden);
    for (auto _ : state) {
        boden.grund.clear();
        boden.kacheln.clear();
        schlange.Weiter(
            [&](std::int16_t kopf, std::int16_t schwanz, std::int16_t neu) {
                zeige({schwanz, kopf, neu});
                lege(wuxo::Kachel::Koerper, kopf);
                lege(wuxo::Kachel::Kopf, neu);
                lege(wuxo::Kachel::Schwanz, kopf);
            },
            [&](std::int16_t kopf, std::int16_t schwanz) {
                zeige({kopf, schwanz});
                lege(wuxo::Kachel::Kopf, schwanz);
                lege(wuxo::Kachel::Koerper, kopf);
                lege(wuxo::Kachel::Schwanz, kopf);
            });
        Zeige();
    }
    PruefeMalen(state, gemalt, 0);
}
BENCHMARK(TickBoden)->Apply(BildschirmeUndRiesenfenster)->Unit(benchmark::kMicrosecond);

// A rescale to the client area from one a few pixels smaller, as while the
// window frame is dragged: the cell size changes, so the tiles are drawn
// anew, and the background is stretched anew from the picture in use.
void Skalieren(benchmark::State& state)
{
    const QSize client = Geraetegroesse(state);
    Tisch tisch(client);
    for (auto _ : state) {
        state.PauseTiming();
        tisch.SkaliereAuf(client - QSize(7, 5));
        Zeige();
        state.ResumeTiming();
        tisch.SkaliereAuf(client);
        Zeige();
    }
    tisch.PruefeGroesse(state, client);
}
BENCHMARK(Skalieren)->Apply(BisZumRiesenfenster)->Unit(benchmark::kMillisecond);

// The same rescale the way it used to be done: the one small background
// stretched, the bitmap tiles scaled to the four cell sizes that rounding
// gives (averaged when shrunk, pixels repeated when enlarged), and the full
// redraw into a canvas: a copy of the stretched background and a blit of a
// ready tile per cell.
void SkalierenHeute(benchmark::State& state)
{
    const QSize client = Geraetegroesse(state);
    const QSize zelle(client.width() / 70, client.height() / 50);
    const QImage hintergrund =
        QImage(ImBauordner(QStringLiteral("HINTERGRUND-640x480.BMP"))).convertToFormat(QImage::Format_RGB32);
    const auto vorlage = [](const char* name) {
        return QImage(QStringLiteral(WUXO_HEUTE_DIR "/%1.xpm").arg(QLatin1String(name)))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const std::array<QImage, 5> vorlagen{vorlage("kopf"), vorlage("koerper"), vorlage("schwanz"), vorlage("futter"),
                                         vorlage("hindernis")};
    for (auto _ : state) {
        // Body, body, apple, obstacle, as VollesBrett deals them out.
        constexpr std::array<std::size_t, 4> reihum{1, 1, 3, 4};
        const QImage gestreckt = hintergrund.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::array<QImage, 5> skaliert;
        for (const QSize groesse : {zelle + QSize(1, 1), zelle + QSize(1, 0), zelle + QSize(0, 1), zelle}) {
            const bool verkleinert = groesse.width() < 32 || groesse.height() < 32;
            for (std::size_t i = 0; i < vorlagen.size(); ++i)
                skaliert[i] = vorlagen[i].scaled(groesse, Qt::IgnoreAspectRatio,
                                                 verkleinert ? Qt::SmoothTransformation : Qt::FastTransformation);
        }
        QImage leinwand(client, QImage::Format_RGB32);
        QPainter maler(&leinwand);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(0, 0, gestreckt);
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int x = 0; x < 70; ++x)
            for (int y = 0; y < 50; ++y)
                maler.drawImage(x * zelle.width(), y * zelle.height(), skaliert[reihum[(x + y) % reihum.size()]]);
    }
}
BENCHMARK(SkalierenHeute)->Apply(BildschirmeUndFenster)->Unit(benchmark::kMillisecond);

// Stretching the background alone.
void HintergrundStrecken(benchmark::State& state)
{
    const QSize groesse = Geraetegroesse(state);
    wuxo::Hintergrund hintergrund(ImBauordner);
    benchmark::DoNotOptimize(hintergrund.Gestreckt(groesse));
    for (auto _ : state)
        benchmark::DoNotOptimize(hintergrund.Gestreckt(groesse));
}
BENCHMARK(HintergrundStrecken)->Apply(BisZumRiesenfenster)->Unit(benchmark::kMillisecond);

// Maximizing the window as it first opens: the larger picture is read too.
void Maximieren(benchmark::State& state)
{
    const QSize client = Geraetegroesse(state);
    Tisch tisch(client);
    for (auto _ : state) {
        state.PauseTiming();
        tisch.SkaliereAuf((QSizeF(481, 345) * qApp->devicePixelRatio()).toSize());
        Zeige();
        state.ResumeTiming();
        tisch.SkaliereAuf(client);
        Zeige();
    }
    tisch.PruefeGroesse(state, client);
}
BENCHMARK(Maximieren)->Apply(BisZumRiesenfenster)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
