// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "system/Effekt.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pulse/mainloop-api.h>
#include <pulse/sample.h>

struct pa_context;
struct pa_io_event;
struct pa_mainloop;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;
struct pollfd;
struct timeval;

namespace wuxo {

// The desktop's sound server as the game uses it: a few playback streams
// ("voices") that stay open and idle, each effect written whole to the voice
// that is free soonest. A voice that has played out is stopped by the server
// until the next effect arrives, so between sounds neither side wakes up.
//
// Everything that talks to the server runs in a thread of its own, so
// connecting, a server that stalls or one that goes away never hold up the
// caller. A lost server, or one that does not answer in time, is looked for
// again a few times a second, and the voices come back with it.
//
// Once the voices are open, that thread wakes only for the effects handed to
// it: what the server has to say about them (a voice started, ran dry, has
// room again) is read when the next effect comes. A server that goes away
// still wakes it at once.
class Klangserver {
public:
    // Called in the server's thread, whenever the server becomes reachable
    // or stops being so, and once after the first attempt to reach it.
    using Meldung = std::function<void(bool erreichbar)>;

    // Starts looking for the server and returns at once. The voices play
    // the format of the first effect; an effect in another format is left
    // out. `stromname` names the voices in the desktop's volume control.
    Klangserver(std::map<QString, Effekt> effekte, QByteArray stromname, Meldung erreichbarkeit);
    ~Klangserver();
    Klangserver(const Klangserver&) = delete;
    Klangserver& operator=(const Klangserver&) = delete;

    // Hands the named effect to a free voice and returns at once, without
    // waiting for libpulse's thread; without a server, a free voice or such
    // an effect, nothing is played.
    void Spiele(const QString& Datei);

    // Whether effects are wanted: the voices open while they are, and close
    // a few seconds after they have played out while they are not. Returns
    // at once.
    void Schalte(bool an);

private:
    using Uhr = std::chrono::steady_clock;

    struct Stimme {
        pa_stream* strom = nullptr;
        // When what was written to it last has played out, as far as known.
        Uhr::time_point freiAb{};
    };

    void Wecke();
    void Verbinde();
    void GleicheStimmenAb();
    void ErzeugeStimmen();
    void SchliesseStimmen();
    void Verloren();
    void Trenne();
    void PlaneNeuenVersuch();
    void Melde(bool erreichbar);
    void Schreibe(const Effekt& effekt);

    static void KontextZustand(pa_context* kontext, void* selbst);
    static void StromZustand(pa_stream* strom, void* selbst);
    static void NachVerlust(pa_mainloop_api* api, void* selbst);
    static void FristAbgelaufen(pa_mainloop_api* api, pa_time_event* ereignis, const timeval*, void* selbst);
    static void Verklungen(pa_mainloop_api* api, pa_time_event* ereignis, const timeval*, void* selbst);
    static void Geweckt(pa_mainloop_api* api, pa_io_event* ereignis, int ende, pa_io_event_flags_t, void* selbst);
    static int Warte(pollfd* ereignisse, unsigned long anzahl, int frist_ms, void* selbst);
    bool NurEffekteWecken() const;

    std::map<QString, Effekt> effekte;
    QByteArray stromname;
    Meldung erreichbarkeit;
    pa_sample_spec format{};
    std::size_t laengstesEffektBytes = 0;

    pa_mainloop* schleife;
    pa_mainloop_api* api;
    pa_context* kontext = nullptr;
    pa_time_event* neuerVersuch = nullptr;
    pa_time_event* frist = nullptr;
    bool verlustGemeldet = false;
    std::optional<bool> gemeldet;
    std::array<Stimme, 3> stimmen;
    std::atomic<bool> gewuenscht{true};
    // Effects that came while the voices were still opening.
    std::vector<const Effekt*> ausstehend;
    pa_time_event* schliessen = nullptr;

    // Effects on their way from the window's thread to libpulse's.
    std::array<int, 2> wecker{-1, -1};
    pa_io_event* weckruf = nullptr;
    std::mutex warteschlangeSperre;
    std::vector<const Effekt*> warteschlange;
    std::atomic<bool> beenden{false};
    std::thread faden;
};

} // namespace wuxo
