// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's drawing set against the bare pixel work it cannot avoid, done
// here with the same painter calls, on an expert board in a full-HD and a 4K
// client area: a full redraw, one tick's cells, and a rescale. The rescale is
// set against the way the board rescaled when its tiles were 32-pixel bitmaps
// (kept in heute/) and its background a single 640 x 480 picture.
//
// CPU is the whole process's time: Qt stretches pictures on worker threads.

#include "render/Kachelsatz.h"
#include "render/Spielbrett.h"
#include "render/Hintergrund.h"
#include "game/Spielzustand.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

QSize Clientbereich(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The cell size the expert board gets on a client area, rounded down.
QSize Zellgroesse(QSize client)
{
    return {client.width() / 70, client.height() / 50};
}

// The background pictures lie beside the executable.
QString ImBauordner(const QString& datei)
{
    return QStringLiteral(WUXO_APP_DIR "/") + datei;
}

// An expert board with a tile on every cell: the heaviest full redraw.
wuxo::Spielzustand VollesBrett()
{
    wuxo::Spielzustand zustand;
    zustand.UebernimmStufe(wuxo::Profi);
    zustand.Spielfeld = wuxo::Spielfeld(zustand.AnzahlSpalten, zustand.AnzahlZeilen);
    const std::array<std::int16_t, 4> codes{wuxo::Rechts, wuxo::Unten, wuxo::Futter, wuxo::Hindernis};
    for (std::int16_t x = 0; x < zustand.AnzahlSpalten; ++x)
        for (std::int16_t y = 0; y < zustand.AnzahlZeilen; ++y)
            zustand.Spielfeld(x, y) = codes[static_cast<std::size_t>(x + y) % codes.size()];
    zustand.KopfX = 35;
    zustand.KopfY = 25;
    zustand.SchwanzX = 34;
    zustand.SchwanzY = 25;
    return zustand;
}

// A shown board of the client area, drawn once.
struct Tisch {
    wuxo::Spielzustand zustand = VollesBrett();
    wuxo::Spielbrett brett{zustand, ImBauordner};

    explicit Tisch(QSize client)
    {
        brett.resize(client);
        brett.show();
        brett.SkaliereSpielfeld();
    }

    // The shown board rescales on the resize event, as in the game.
    void SkaliereAuf(QSize client) { brett.resize(client); }

    void PruefeGroesse(benchmark::State& state, QSize client)
    {
        if (brett.Bild().size() != client)
            state.SkipWithError("the board did not rescale on the resize");
    }
};

// In the order of the cell codes that VollesBrett deals out.
struct Kacheln {
    QImage kopf, koerper, schwanz;
    std::array<QImage, 4> reihum;

    template <typename Quelle>
    explicit Kacheln(Quelle quelle)
        : kopf(quelle(wuxo::Kachel::Kopf)),
          koerper(quelle(wuxo::Kachel::Koerper)),
          schwanz(quelle(wuxo::Kachel::Schwanz)),
          reihum{koerper, koerper, quelle(wuxo::Kachel::Futter), quelle(wuxo::Kachel::Hindernis)}
    {
    }
};

// The board's own tiles at the cell size, drawn beforehand.
Kacheln GezeichneteKacheln(QSize zelle)
{
    wuxo::Kachelsatz satz;
    return Kacheln([&](wuxo::Kachel kachel) { return satz.Bild(kachel, zelle); });
}

QImage GestreckterHintergrund(QSize client)
{
    return wuxo::Hintergrund(ImBauordner).Gestreckt(client);
}

// The floor of a full redraw: one unscaled copy of the client-sized
// background and one blit of a ready tile per cell.
void BodenNeuaufbau(QImage& leinwand, const QImage& gestreckt, const Kacheln& kacheln, QSize zelle)
{
    QPainter maler(&leinwand);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(0, 0, gestreckt);
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 50; ++y)
            maler.drawImage(x * zelle.width(), y * zelle.height(),
                            kacheln.reihum[static_cast<std::size_t>(x + y) % kacheln.reihum.size()]);
}

// Boards that fill a full-HD and a 4K screen.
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

void VollerNeuaufbau(benchmark::State& state)
{
    Tisch tisch(Clientbereich(state));
    for (auto _ : state)
        tisch.brett.SpielFeldRefresh();
}
BENCHMARK(VollerNeuaufbau)->Apply(Bildschirme)->Unit(benchmark::kMillisecond);

void VollerNeuaufbauBoden(benchmark::State& state)
{
    const QSize client = Clientbereich(state);
    const QImage gestreckt = GestreckterHintergrund(client);
    const Kacheln kacheln = GezeichneteKacheln(Zellgroesse(client));
    QImage leinwand(client, QImage::Format_RGB32);
    for (auto _ : state)
        BodenNeuaufbau(leinwand, gestreckt, kacheln, Zellgroesse(client));
}
BENCHMARK(VollerNeuaufbauBoden)->Apply(Bildschirme)->Unit(benchmark::kMillisecond);

// The drawing of one step: the old head cell restored and given a body, the
// old tail cell restored, the new head and the new tail drawn.
void Tick(benchmark::State& state)
{
    Tisch tisch(Clientbereich(state));
    for (auto _ : state) {
        tisch.brett.StelleHintergrundwiederher(35, 25);
        tisch.brett.ZeichneKoerperBild(35, 25);
        tisch.brett.StelleHintergrundwiederher(34, 25);
        tisch.brett.ZeichneKopfBild(36, 25);
        tisch.brett.ZeichneSchwanzBild(35, 25);
        // Showing the step on screen finishes the painter, as reading does.
        benchmark::DoNotOptimize(tisch.brett.Bild());
    }
}
BENCHMARK(Tick)->Apply(Bildschirme)->Unit(benchmark::kMicrosecond);

void TickBoden(benchmark::State& state)
{
    const QSize client = Clientbereich(state);
    const QSize zelle = Zellgroesse(client);
    const QImage gestreckt = GestreckterHintergrund(client);
    const Kacheln kacheln = GezeichneteKacheln(zelle);
    QImage leinwand = gestreckt.copy();
    const QRect kopf(QPoint(35 * zelle.width(), 25 * zelle.height()), zelle);
    const QRect schwanz = kopf.translated(-zelle.width(), 0);
    for (auto _ : state) {
        QPainter maler(&leinwand);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(kopf.topLeft(), gestreckt, kopf);
        maler.drawImage(schwanz.topLeft(), gestreckt, schwanz);
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
        maler.drawImage(kopf.topLeft(), kacheln.koerper);
        maler.drawImage(kopf.topLeft() + QPoint(zelle.width(), 0), kacheln.kopf);
        maler.drawImage(kopf.topLeft(), kacheln.schwanz);
    }
}
BENCHMARK(TickBoden)->Apply(Bildschirme)->Unit(benchmark::kMicrosecond);

// A rescale to the client area from one a few pixels smaller, as while the
// window frame is dragged: the cell size changes, so the tiles are drawn
// anew, and the background is stretched anew from the picture in use.
void Skalieren(benchmark::State& state)
{
    const QSize client = Clientbereich(state);
    Tisch tisch(client);
    for (auto _ : state) {
        state.PauseTiming();
        tisch.SkaliereAuf(client - QSize(7, 5));
        state.ResumeTiming();
        tisch.SkaliereAuf(client);
    }
    tisch.PruefeGroesse(state, client);
}
BENCHMARK(Skalieren)->Apply(BildschirmeUndFenster)->Unit(benchmark::kMillisecond);

// The same rescale the way it used to be done: the one small background
// stretched, the bitmap tiles scaled to the four cell sizes that rounding
// gives (averaged when shrunk, pixels repeated when enlarged), and the full
// redraw.
void SkalierenHeute(benchmark::State& state)
{
    const QSize client = Clientbereich(state);
    const QSize zelle = Zellgroesse(client);
    const QImage hintergrund =
        QImage(ImBauordner(QStringLiteral("HINTERGRUND-640x480.BMP"))).convertToFormat(QImage::Format_RGB32);
    const auto vorlage = [](const char* name) {
        return QImage(QStringLiteral(WUXO_HEUTE_DIR "/%1.xpm").arg(QLatin1String(name)))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const std::array<QImage, 5> vorlagen{vorlage("kopf"), vorlage("koerper"), vorlage("schwanz"), vorlage("futter"),
                                         vorlage("hindernis")};
    for (auto _ : state) {
        const QImage gestreckt = hintergrund.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::array<QImage, 5> skaliert;
        for (const QSize groesse : {zelle + QSize(1, 1), zelle + QSize(1, 0), zelle + QSize(0, 1), zelle}) {
            const bool verkleinert = groesse.width() < 32 || groesse.height() < 32;
            for (std::size_t i = 0; i < vorlagen.size(); ++i)
                skaliert[i] = vorlagen[i].scaled(groesse, Qt::IgnoreAspectRatio,
                                                 verkleinert ? Qt::SmoothTransformation : Qt::FastTransformation);
        }
        const Kacheln kacheln([&](wuxo::Kachel kachel) { return skaliert[static_cast<std::size_t>(kachel)]; });
        QImage leinwand(client, QImage::Format_RGB32);
        BodenNeuaufbau(leinwand, gestreckt, kacheln, zelle);
    }
}
BENCHMARK(SkalierenHeute)->Apply(BildschirmeUndFenster)->Unit(benchmark::kMillisecond);

// Maximizing the window as it first opens: the larger picture is read too.
void Maximieren(benchmark::State& state)
{
    const QSize client = Clientbereich(state);
    Tisch tisch(client);
    for (auto _ : state) {
        state.PauseTiming();
        tisch.SkaliereAuf(QSize(481, 345));
        state.ResumeTiming();
        tisch.SkaliereAuf(client);
    }
    tisch.PruefeGroesse(state, client);
}
BENCHMARK(Maximieren)->Apply(BildschirmeUndFenster)->Unit(benchmark::kMillisecond);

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
