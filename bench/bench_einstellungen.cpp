// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and saving the high-score list, which the window's thread does
// while the player waits: in a settings file of the usual size, and in one
// just under the 1 MB the store accepts, filled by another group of 10,000
// keys. Both stay within 50 ms. A save includes writing the file to the disk,
// so its time depends on the disk under TMPDIR, where the file is made.

#include "highscore/Bestenlistenspeicher.h"
#include "system/Einstellungsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wuxo;

namespace {

const Bestenliste Liste({{{"Anna", "9"}, {"Bert", "7"}, {"Cleo", "5"}, {"Dora", "3"}, {"Emil", "1"}}});

// A settings folder of its own, holding the list and `schluessel` keys of
// another group, as large as fits under the limit.
class Speicher {
public:
    explicit Speicher(int schluessel)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
        // A save tidies the replays' folder; the player's is not this list's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.filePath("daten")));
        QByteArray text = "[HitListe]\nName1=Anna\nName2=Bert\nName3=Cleo\nName4=Dora\nName5=Emil\n"
                          "Score1=9\nScore2=7\nScore3=5\nScore4=3\nScore5=1\n\n[Andere]\n";
        const qsizetype zeile = schluessel > 0 ? (Einstellungsdatei::Hoechstgroesse - 4096 - text.size()) / schluessel : 0;
        for (int nummer = 0; nummer < schluessel; ++nummer) {
            const QByteArray anfang = "Schluessel" + QByteArray::number(nummer) + '=';
            text += anfang + QByteArray(std::max<qsizetype>(1, zeile - anfang.size() - 1), 'x') + '\n';
        }
        QDir().mkpath(QFileInfo(Einstellungsdatei::Pfad()).path());
        QFile datei(Einstellungsdatei::Pfad());
        if (datei.open(QIODevice::WriteOnly))
            datei.write(text);
        groesse = static_cast<double>(text.size());
    }

    double groesse = 0;

private:
    QTemporaryDir ordner;
};

void ListeLesen(benchmark::State& state)
{
    const Speicher speicher(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Not const: Google Benchmark keeps a value from the optimiser only
        // where it could change it.
        auto gelesen = Bestenlistenspeicher::Lies();
        if (gelesen.Fehler || gelesen.Liste != Liste)
            state.SkipWithError("die Liste wurde nicht gelesen");
        benchmark::DoNotOptimize(gelesen);
    }
    state.counters["Bytes"] = speicher.groesse;
}

void ListeSpeichern(benchmark::State& state)
{
    const Speicher speicher(static_cast<int>(state.range(0)));
    int runde = 0;
    for (auto _ : state) {
        const auto fehler = Bestenlistenspeicher::Speichere(
            [&runde](Bestenliste& liste) { liste.Benenne(0, QStringLiteral("Anna %1").arg(++runde)); });
        if (fehler)
            state.SkipWithError("die Liste wurde nicht gespeichert");
    }
    state.counters["Bytes"] = speicher.groesse;
}

} // namespace

BENCHMARK(ListeLesen)->Arg(0)->Arg(10000)->ArgName("andere_schluessel")->Unit(benchmark::kMillisecond);
BENCHMARK(ListeSpeichern)->Arg(0)->Arg(10000)->ArgName("andere_schluessel")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
