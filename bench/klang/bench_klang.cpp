// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from asking for a sound to its first audible sample at the sound
// server's sink: the game's sound engine side by side with `paplay` handed the
// same file, the floor of what a client of the server can do. Each repetition
// measures both, so a busy moment of the machine slows both alike.
//
// Needs a sound server whose default sink is the one to listen at:
// bench/klang/messe_klang.sh starts one and runs this.

#include "system/AppPfad.h"
#include "system/Klang.h"

#include <benchmark/benchmark.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Listens at the monitor of the default sink in blocks of the given number
// of samples, and notes when the first sample above the noise floor arrives.
class Lauscher {
public:
    explicit Lauscher(std::size_t proben)
        : blockProben(proben)
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, Abtastrate, 1};
        pa_buffer_attr puffer{};
        puffer.maxlength = static_cast<std::uint32_t>(-1);
        puffer.fragsize = static_cast<std::uint32_t>(blockProben * sizeof(std::int16_t));
        int fehler = 0;
        strom = pa_simple_new(nullptr, "bench_klang", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "Lauscher", &format,
                              nullptr, &puffer, &fehler);
        if (!strom) {
            std::cerr << "Kein Zugang zum Klangserver: " << pa_strerror(fehler) << '\n';
            std::exit(1);
        }
        leser = std::thread([this] { Lies(); });
    }

    ~Lauscher()
    {
        laeuft = false;
        leser.join();
        pa_simple_free(strom);
    }

    // Seconds from `ausloesen` to the first sound at the sink after at least
    // 100 ms of quiet; nothing when nothing is heard within two seconds.
    std::optional<double> Latenz(const std::function<void()>& ausloesen)
    {
        while (Uhr::now() - zuletztLaut.load() < 100ms)
            std::this_thread::sleep_for(1ms);
        erster = Uhr::time_point{};
        const auto start = Uhr::now();
        wartet = true;
        ausloesen();
        while (wartet && Uhr::now() - start < 2s)
            std::this_thread::sleep_for(100us);
        wartet = false;
        const auto gehoert = erster.load();
        if (gehoert == Uhr::time_point{})
            return std::nullopt;
        // A fast sound lands in the block being read when it is asked for,
        // and reckoned back from the block's arrival its start may seem to
        // come before the request: it came with it.
        return std::chrono::duration<double>(std::max(gehoert, start) - start).count();
    }

private:
    static constexpr int Abtastrate = 44100;
    static constexpr int Schwelle = 32;

    void Lies()
    {
        std::vector<std::int16_t> block(blockProben);
        while (laeuft) {
            int fehler = 0;
            if (pa_simple_read(strom, block.data(), block.size() * sizeof(std::int16_t), &fehler) < 0)
                return;
            const auto angekommen = Uhr::now();
            for (std::size_t i = 0; i < block.size(); ++i) {
                if (std::abs(block[i]) <= Schwelle)
                    continue;
                zuletztLaut = angekommen;
                // The block arrived whole: its sample i sounded as long
                // before as the samples after it take to play.
                const auto nachlauf = std::chrono::microseconds((block.size() - i) * 1'000'000 / Abtastrate);
                if (wartet.exchange(false))
                    erster = angekommen - nachlauf;
                break;
            }
        }
    }

    std::size_t blockProben;
    pa_simple* strom;
    std::thread leser;
    std::atomic<bool> laeuft{true};
    std::atomic<bool> wartet{false};
    std::atomic<Uhr::time_point> erster{};
    std::atomic<Uhr::time_point> zuletztLaut{};
};

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// One run of many iterations with the medians as counters: Google Benchmark's
// own statistics over repetitions fall over when one of them ends early.
void BM_ErsterTon(benchmark::State& state)
{
    static wuxo::Klang klang(wuxo::AppDatei);
    Lauscher lauscher(static_cast<std::size_t>(state.range(0)));
    klang.Starte();
    for (const auto bis = Uhr::now() + 5s; !klang.Verfuegbar() && Uhr::now() < bis;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!klang.Verfuegbar()) {
        state.SkipWithError("keine Klangausgabe");
        return;
    }
    // The voices follow the connection within a few milliseconds.
    std::this_thread::sleep_for(200ms);
    const std::string datei = wuxo::AppDatei("STEP.WAV").toStdString();
    std::vector<double> boeden, eigene;
    for (auto _ : state) {
        pid_t paplay = 0;
        const auto boden = lauscher.Latenz([&] {
            const char* argumente[] = {"paplay", datei.c_str(), nullptr};
            posix_spawnp(&paplay, "paplay", nullptr, nullptr, const_cast<char**>(argumente), environ);
        });
        waitpid(paplay, nullptr, 0);
        const auto eigen = lauscher.Latenz([&] { klang.Spiele("STEP.WAV"); });
        if (!boden || !eigen) {
            state.SkipWithError(!boden ? "paplay blieb stumm" : "Klang blieb stumm");
            break;
        }
        state.SetIterationTime(*eigen);
        boeden.push_back(*boden);
        eigene.push_back(*eigen);
    }
    if (eigene.empty())
        return;
    state.counters["paplay_ms"] = Median(boeden) * 1e3;
    state.counters["Klang_ms"] = Median(eigene) * 1e3;
    state.counters["Klang_durch_paplay"] = Median(eigene) / Median(boeden);
    state.counters["Klang_ms_hoechstens"] = *std::max_element(eigene.begin(), eigene.end()) * 1e3;
}
// Listening in blocks of 64 samples (1.5 ms) keeps the server's cycle that
// short: PipeWire runs its graph at the pace of the shortest latency any
// client asks for, as a program with a need for speed beside the game would.
// In blocks of 2048 (46 ms) the listener leaves the pace to the game, as when
// it plays alone; each block's samples are reckoned back from its arrival.
BENCHMARK(BM_ErsterTon)->Arg(64)->Arg(2048)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    // The sounds are found beside the executable, which Qt locates.
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
