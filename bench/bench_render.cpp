// The board's drawing set against the bare pixel work it cannot avoid, done
// here with the same painter calls: a full redraw of an expert board on a
// full-HD client, one tick's cells, and a rescale.

#include "render/Spielbrett.h"
#include "game/Spielzustand.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

const QSize Clientbereich(1920, 1080);
// The cell size the expert board gets on that client area, rounded down.
const QSize Zellgroesse(27, 21);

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

// A shown board of the full-HD client area, drawn once.
struct Tisch {
    wuxo::Spielzustand zustand = VollesBrett();
    wuxo::Spielbrett brett{zustand};

    Tisch()
    {
        brett.resize(Clientbereich);
        brett.show();
        brett.SkaliereSpielfeld();
    }
};

QImage Hintergrund()
{
    return QImage(QStringLiteral(":/wuxo/hintergrund.bmp")).convertToFormat(QImage::Format_RGB32);
}

// A tile shrunk to the cell size the way the board shrinks it: its pixels
// averaged, which leaves soft edges to blend.
QImage Kachel(const char* pfad)
{
    return QImage(QString::fromLatin1(pfad))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(Zellgroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Kacheln {
    QImage kopf = Kachel(":/wuxo/kopf.xpm");
    QImage koerper = Kachel(":/wuxo/koerper.xpm");
    QImage schwanz = Kachel(":/wuxo/schwanz.xpm");
    // In the order of the cell codes that VollesBrett deals out.
    std::array<QImage, 4> reihum{koerper, koerper, Kachel(":/wuxo/futter.xpm"), Kachel(":/wuxo/hindernis.xpm")};
};

// The floor of a full redraw: one unscaled copy of the client-sized
// background and one blit of a pre-scaled tile per cell.
void BodenNeuaufbau(QImage& leinwand, const QImage& gestreckt, const Kacheln& kacheln)
{
    QPainter maler(&leinwand);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(0, 0, gestreckt);
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 50; ++y)
            maler.drawImage(x * Zellgroesse.width(), y * Zellgroesse.height(),
                            kacheln.reihum[static_cast<std::size_t>(x + y) % kacheln.reihum.size()]);
}

void VollerNeuaufbau(benchmark::State& state)
{
    Tisch tisch;
    for (auto _ : state)
        tisch.brett.SpielFeldRefresh();
}
BENCHMARK(VollerNeuaufbau)->Unit(benchmark::kMillisecond)->UseRealTime();

void VollerNeuaufbauBoden(benchmark::State& state)
{
    const QImage gestreckt =
        Hintergrund().scaled(Clientbereich, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Kacheln kacheln;
    QImage leinwand(Clientbereich, QImage::Format_RGB32);
    for (auto _ : state)
        BodenNeuaufbau(leinwand, gestreckt, kacheln);
}
BENCHMARK(VollerNeuaufbauBoden)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing of one step: the old head cell restored and given a body, the
// old tail cell restored, the new head and the new tail drawn.
void Tick(benchmark::State& state)
{
    Tisch tisch;
    for (auto _ : state) {
        tisch.brett.StelleHintergrundwiederher(35, 25);
        tisch.brett.ZeichneKoerperBild(35, 25);
        tisch.brett.StelleHintergrundwiederher(34, 25);
        tisch.brett.ZeichneKopfBild(36, 25);
        tisch.brett.ZeichneSchwanzBild(35, 25);
        // Showing the step on screen finishes the painter, as reading does.
        benchmark::DoNotOptimize(tisch.brett.Leinwand());
    }
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond)->UseRealTime();

void TickBoden(benchmark::State& state)
{
    const QImage gestreckt =
        Hintergrund().scaled(Clientbereich, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Kacheln kacheln;
    QImage leinwand = gestreckt.copy();
    const QRect kopf(35 * 27, 25 * 21, 27, 21);
    const QRect schwanz(34 * 27, 25 * 21, 27, 21);
    for (auto _ : state) {
        QPainter maler(&leinwand);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(kopf.topLeft(), gestreckt, kopf);
        maler.drawImage(schwanz.topLeft(), gestreckt, schwanz);
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
        maler.drawImage(kopf.topLeft(), kacheln.koerper);
        maler.drawImage(kopf.topLeft() + QPoint(27, 0), kacheln.kopf);
        maler.drawImage(kopf.topLeft(), kacheln.schwanz);
    }
}
BENCHMARK(TickBoden)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Skalieren(benchmark::State& state)
{
    Tisch tisch;
    for (auto _ : state)
        tisch.brett.SkaliereSpielfeld();
}
// Smooth stretching runs on Qt's worker threads: wall time is what counts.
BENCHMARK(Skalieren)->Unit(benchmark::kMillisecond)->UseRealTime();

void SkalierenBoden(benchmark::State& state)
{
    const QImage hintergrund = Hintergrund();
    const Kacheln kacheln;
    QImage leinwand(Clientbereich, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage gestreckt = hintergrund.scaled(Clientbereich, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        BodenNeuaufbau(leinwand, gestreckt, kacheln);
    }
}
BENCHMARK(SkalierenBoden)->Unit(benchmark::kMillisecond)->UseRealTime();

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
