// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Klangserver.h"

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace wuxo {

namespace {

using namespace std::chrono_literals;

// A voice holds this much sound at most: more than any effect, so each is
// written whole. The server asks for more only each time the voice has
// played a fifth of a second, and never while it is idle.
constexpr auto Puffer = 1200ms;
constexpr auto Nachfrage = 200ms;

// How often a lost server is looked for: it is heard again well within a
// second of coming back, and a failed attempt costs a socket that is not
// there.
constexpr pa_usec_t Wiederholung = 300 * PA_USEC_PER_MSEC;

// A server that takes longer to answer the connection does not answer at
// all, as far as the game is concerned: it may be stopped, or not a sound
// server.
constexpr pa_usec_t Verbindungsfrist = 5 * PA_USEC_PER_SEC;

// How long voices that are no longer wanted stay open after the last effect
// written to them should have ended: the server may still hold its end, and
// a game started again soon finds them open. Opening them costs PipeWire's
// session manager more than keeping them for a few seconds.
constexpr auto Nachklang = 10s;

std::uint32_t Bytes(const pa_sample_spec& format, std::chrono::microseconds dauer)
{
    return static_cast<std::uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(dauer.count()), &format));
}

bool GleichesFormat(const Effekt& a, const Effekt& b)
{
    return a.Abtastrate == b.Abtastrate && a.Kanaele == b.Kanaele;
}

// The effects live as long as the voices they are written to: the server's
// copy refers to them, there is nothing to free.
void Behalten(void*) {}

} // namespace

Klangserver::Klangserver(std::map<QString, Effekt> effekte_, QByteArray stromname_, Meldung erreichbarkeit_)
    : effekte(std::move(effekte_)),
      stromname(std::move(stromname_)),
      erreichbarkeit(std::move(erreichbarkeit_)),
      schleife(pa_mainloop_new()),
      api(pa_mainloop_get_api(schleife))
{
    const Effekt vorbild = effekte.empty() ? Effekt{44100, 1, {}} : effekte.begin()->second;
    std::erase_if(effekte, [&](const auto& effekt) { return !GleichesFormat(effekt.second, vorbild); });
    format = {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(vorbild.Abtastrate),
              static_cast<std::uint8_t>(vorbild.Kanaele)};
    if (!pa_sample_spec_valid(&format)) {
        effekte.clear();
        format = {PA_SAMPLE_S16NE, 44100, 1};
    }
    for (const auto& [name, effekt] : effekte)
        laengstesEffektBytes = std::max(laengstesEffektBytes, effekt.Proben.size() * sizeof(std::int16_t));

    // The window's thread hands effects over through a pipe that the
    // server's thread watches: it never waits for that thread, which may be
    // busy with a server that stalls. Without the pipe there is no sound.
    if (pipe(wecker.data()) != 0) {
        wecker = {-1, -1};
        return;
    }
    for (const int ende : wecker)
        fcntl(ende, F_SETFL, fcntl(ende, F_GETFL) | O_NONBLOCK);
    weckruf = api->io_new(api, wecker[0], PA_IO_EVENT_INPUT, Geweckt, this);
    pa_mainloop_set_poll_func(schleife, Warte, this);

    // Even the first attempt runs in the server's thread: reading the
    // client settings and the cookie is no work for the window's thread.
    pa_mainloop_api_once(api, [](pa_mainloop_api*, void* selbst) { static_cast<Klangserver*>(selbst)->Verbinde(); },
                         this);
    faden = std::thread([this] {
        pthread_setname_np(pthread_self(), "Wuxo-Klang");
        pa_mainloop_run(schleife, nullptr);
    });
}

Klangserver::~Klangserver()
{
    if (faden.joinable()) {
        beenden = true;
        Wecke();
        faden.join();
    }
    Trenne();
    if (neuerVersuch)
        api->time_free(neuerVersuch);
    if (weckruf)
        api->io_free(weckruf);
    pa_mainloop_free(schleife);
    for (const int ende : wecker) {
        if (ende >= 0)
            close(ende);
    }
}

// While the voices are open, only an effect, a timer, a server that hangs up
// or libpulse's own wish to send wake the thread; what the server sent
// meanwhile is read whenever it wakes.
int Klangserver::Warte(pollfd* ereignisse, unsigned long anzahl, int frist_ms, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    if (!server.NurEffekteWecken())
        return poll(ereignisse, anzahl, frist_ms);
    std::vector<pollfd> gedaempft(ereignisse, ereignisse + anzahl);
    for (pollfd& ereignis : gedaempft) {
        if (ereignis.fd != server.wecker[0])
            ereignis.events &= ~POLLIN;
    }
    if (poll(gedaempft.data(), anzahl, frist_ms) < 0)
        return -1;
    return poll(ereignisse, anzahl, 0);
}

// The voices' own messages can wait for the next effect; the answers while
// connecting, opening or closing them cannot.
bool Klangserver::NurEffekteWecken() const
{
    return std::ranges::all_of(stimmen, [](const Stimme& stimme) {
        return stimme.strom && pa_stream_get_state(stimme.strom) == PA_STREAM_READY;
    });
}

void Klangserver::Verbinde()
{
    verlustGemeldet = false;
    pa_proplist* eigenschaften = pa_proplist_new();
    pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_NAME, "Wuxo");
    pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_ID, "io.github.wuxo.wuxo");
    pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_ICON_NAME, "wuxo");
    pa_proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
    kontext = pa_context_new_with_proplist(api, "Wuxo", eigenschaften);
    pa_proplist_free(eigenschaften);
    if (!kontext) {
        PlaneNeuenVersuch();
        return;
    }
    pa_context_set_state_callback(kontext, KontextZustand, this);
    // A server is never started for the game: without one it stays silent.
    if (pa_context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Verloren();
        return;
    }
    timeval wann{};
    pa_timeval_add(pa_gettimeofday(&wann), Verbindungsfrist);
    frist = api->time_new(api, &wann, FristAbgelaufen, this);
}

void Klangserver::FristAbgelaufen(pa_mainloop_api* api, pa_time_event* ereignis, const timeval*, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    api->time_free(ereignis);
    server.frist = nullptr;
    server.Verloren();
}

void Klangserver::KontextZustand(pa_context* kontext, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    switch (pa_context_get_state(kontext)) {
    case PA_CONTEXT_READY:
        if (server.frist) {
            server.api->time_free(server.frist);
            server.frist = nullptr;
        }
        server.GleicheStimmenAb();
        server.Melde(true);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // Not inside libpulse's own call: the context is let go there.
        if (!std::exchange(server.verlustGemeldet, true))
            pa_mainloop_api_once(server.api, NachVerlust, selbst);
        break;
    default:
        break;
    }
}

void Klangserver::StromZustand(pa_stream* strom, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    const pa_stream_state_t zustand = pa_stream_get_state(strom);
    if (zustand == PA_STREAM_READY) {
        for (const Effekt* effekt : std::exchange(server.ausstehend, {}))
            server.Schreibe(*effekt);
    }
    // A voice the server dropped (it stalled too long, or was restarted
    // under it) comes back with a fresh connection.
    if ((zustand == PA_STREAM_FAILED || zustand == PA_STREAM_TERMINATED) && !std::exchange(server.verlustGemeldet, true))
        pa_mainloop_api_once(server.api, NachVerlust, selbst);
}

void Klangserver::NachVerlust(pa_mainloop_api*, void* selbst)
{
    static_cast<Klangserver*>(selbst)->Verloren();
}

// Opens the voices when effects are wanted, or plans their closing when they
// are not.
void Klangserver::GleicheStimmenAb()
{
    const bool offen = std::ranges::any_of(stimmen, [](const Stimme& stimme) { return stimme.strom; });
    if (gewuenscht) {
        if (schliessen) {
            api->time_free(schliessen);
            schliessen = nullptr;
        }
        if (!offen && kontext && pa_context_get_state(kontext) == PA_CONTEXT_READY)
            ErzeugeStimmen();
    } else if (offen && !schliessen) {
        timeval sofort{};
        pa_gettimeofday(&sofort);
        schliessen = api->time_new(api, &sofort, Verklungen, this);
    }
}

void Klangserver::Verklungen(pa_mainloop_api* api, pa_time_event* ereignis, const timeval*, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    Uhr::time_point ende{};
    for (const Stimme& stimme : server.stimmen)
        ende = std::max(ende, stimme.freiAb);
    const auto warten = ende + Nachklang - Uhr::now();
    if (warten > Uhr::duration::zero()) {
        timeval wann{};
        pa_timeval_add(pa_gettimeofday(&wann),
                       static_cast<pa_usec_t>(std::chrono::duration_cast<std::chrono::microseconds>(warten).count()));
        api->time_restart(ereignis, &wann);
        return;
    }
    server.SchliesseStimmen();
}

void Klangserver::ErzeugeStimmen()
{
    pa_buffer_attr puffer{};
    puffer.maxlength = static_cast<std::uint32_t>(-1);
    puffer.tlength = std::max<std::uint32_t>(Bytes(format, Puffer), static_cast<std::uint32_t>(laengstesEffektBytes));
    // A single frame starts a voice that has played out: an effect is heard
    // as soon as it arrives, and nothing keeps playing silence after it.
    puffer.prebuf = static_cast<std::uint32_t>(pa_frame_size(&format));
    puffer.minreq = Bytes(format, Nachfrage);
    puffer.fragsize = static_cast<std::uint32_t>(-1);
    for (Stimme& stimme : stimmen) {
        stimme.strom = pa_stream_new(kontext, stromname.constData(), &format, nullptr);
        stimme.freiAb = {};
        if (!stimme.strom)
            continue;
        pa_stream_set_state_callback(stimme.strom, StromZustand, this);
        pa_stream_connect_playback(stimme.strom, nullptr, &puffer, PA_STREAM_NOFLAGS, nullptr, nullptr);
    }
}

void Klangserver::Verloren()
{
    Trenne();
    Melde(false);
    PlaneNeuenVersuch();
}

void Klangserver::Trenne()
{
    SchliesseStimmen();
    if (frist) {
        api->time_free(frist);
        frist = nullptr;
    }
    if (kontext) {
        pa_context_set_state_callback(kontext, nullptr, nullptr);
        pa_context_disconnect(kontext);
        pa_context_unref(kontext);
        kontext = nullptr;
    }
}

void Klangserver::SchliesseStimmen()
{
    if (schliessen) {
        api->time_free(schliessen);
        schliessen = nullptr;
    }
    ausstehend.clear();
    for (Stimme& stimme : stimmen) {
        if (!stimme.strom)
            continue;
        pa_stream_set_state_callback(stimme.strom, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stimme.strom)))
            pa_stream_disconnect(stimme.strom);
        pa_stream_unref(stimme.strom);
        stimme.strom = nullptr;
    }
}

void Klangserver::PlaneNeuenVersuch()
{
    timeval wann{};
    pa_timeval_add(pa_gettimeofday(&wann), Wiederholung);
    if (neuerVersuch) {
        api->time_restart(neuerVersuch, &wann);
        return;
    }
    neuerVersuch = api->time_new(
        api, &wann,
        [](pa_mainloop_api* api, pa_time_event* ereignis, const timeval*, void* selbst) {
            auto& server = *static_cast<Klangserver*>(selbst);
            api->time_free(ereignis);
            server.neuerVersuch = nullptr;
            server.Verbinde();
        },
        this);
}

void Klangserver::Melde(bool erreichbar)
{
    if (gemeldet == erreichbar)
        return;
    gemeldet = erreichbar;
    erreichbarkeit(erreichbar);
}

void Klangserver::Spiele(const QString& Datei)
{
    const auto gesucht = effekte.find(Datei);
    if (gesucht == effekte.end() || wecker[1] < 0)
        return;
    {
        const std::lock_guard sperre(warteschlangeSperre);
        // Effects that libpulse's thread has not taken yet would be late:
        // no more than the voices can play at once wait for it.
        if (warteschlange.size() >= stimmen.size())
            return;
        warteschlange.push_back(&gesucht->second);
    }
    Wecke();
}

void Klangserver::Schalte(bool an)
{
    if (gewuenscht.exchange(an) != an)
        Wecke();
}

void Klangserver::Wecke()
{
    if (wecker[1] < 0)
        return;
    // A full pipe has woken the thread already.
    const char weck = 0;
    [[maybe_unused]] const auto geschrieben = write(wecker[1], &weck, 1);
}

void Klangserver::Geweckt(pa_mainloop_api*, pa_io_event*, int ende, pa_io_event_flags_t, void* selbst)
{
    auto& server = *static_cast<Klangserver*>(selbst);
    char geleert[64];
    while (read(ende, geleert, sizeof geleert) > 0) {
    }
    if (server.beenden) {
        pa_mainloop_quit(server.schleife, 0);
        return;
    }
    std::vector<const Effekt*> effekte;
    {
        const std::lock_guard sperre(server.warteschlangeSperre);
        effekte.swap(server.warteschlange);
    }
    server.GleicheStimmenAb();
    for (const Effekt* effekt : effekte)
        server.Schreibe(*effekt);
}

void Klangserver::Schreibe(const Effekt& effekt)
{
    const std::size_t bytes = effekt.Proben.size() * sizeof(std::int16_t);
    const auto dauer = std::chrono::microseconds(pa_bytes_to_usec(bytes, &format));
    // The first idle voice, so that most effects go to the same one and the
    // others stay asleep; while all ring, the one that falls silent first.
    const auto jetzt = Uhr::now();
    Stimme* frei = nullptr;
    for (Stimme& stimme : stimmen) {
        if (!stimme.strom || pa_stream_get_state(stimme.strom) != PA_STREAM_READY)
            continue;
        // A voice whose server stalls fills up and is passed over: what
        // cannot be heard now is not heard late.
        const std::size_t platz = pa_stream_writable_size(stimme.strom);
        if (platz == static_cast<std::size_t>(-1) || platz < bytes)
            continue;
        if (!frei || std::max(stimme.freiAb, jetzt) < std::max(frei->freiAb, jetzt))
            frei = &stimme;
    }
    if (frei) {
        pa_stream_write(frei->strom, effekt.Proben.data(), bytes, Behalten, 0, PA_SEEK_RELATIVE);
        frei->freiAb = std::max(jetzt, frei->freiAb) + dauer;
    } else if (ausstehend.size() < stimmen.size() && std::ranges::any_of(stimmen, [](const Stimme& stimme) {
                   return stimme.strom && pa_stream_get_state(stimme.strom) == PA_STREAM_CREATING;
               })) {
        // The voices open as a game starts; its first sound waits for them.
        ausstehend.push_back(&effekt);
    }
}

} // namespace wuxo
