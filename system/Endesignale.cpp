// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Endesignale.h"

#include "system/Abgesichert.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace wuxo {
namespace {

constexpr std::array Signale{SIGTERM, SIGINT, SIGHUP};

using namespace std::chrono_literals;

// How long the event loop has to take up a signal before the program ends
// without it, and how long the end it starts may then take, a save waiting
// for another copy's lock included.
constexpr auto FristFuerDieEreignisschleife = 2s;
constexpr auto FristFuerDasEnde = 10s;

// The pipe's writing end, the first signal, and the watch's alarm: what the
// handler touches.
volatile sig_atomic_t schreibende = -1;
volatile sig_atomic_t erstesSignal = 0;
sem_t wecker;
// What each signal did before, for when the object goes.
std::array<struct sigaction, Signale.size()> vorher{};

extern "C" void Vermerke(int signal)
{
    const int gerettet = errno;
    const char zeichen = 0;
    // A full pipe already holds a byte that has not been read: nothing lost.
    [[maybe_unused]] const ssize_t geschrieben = ::write(schreibende, &zeichen, 1);
    if (erstesSignal == 0) {
        erstesSignal = signal;
        ::sem_post(&wecker);
    }
    errno = gerettet;
}

// Waits for the alarm until `frist` on the monotonic clock; true when it
// came.
bool WarteAufWecker(const timespec& frist)
{
    for (;;) {
        if (::sem_clockwait(&wecker, CLOCK_MONOTONIC, &frist) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

timespec Nach(const timespec& zeitpunkt, std::chrono::seconds dauer)
{
    return {zeitpunkt.tv_sec + static_cast<time_t>(dauer.count()), zeitpunkt.tv_nsec};
}

// Ends the program as the signal would have without a handler.
[[noreturn]] void EndeWieDasSignal(int signal)
{
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    sigset_t nur{};
    sigemptyset(&nur);
    sigaddset(&nur, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &nur, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace

// A window whose thread is stuck, in a picture that takes its time or a
// server that does not answer, never reads the pipe. The watch, a thread of
// its own that the handler wakes, then ends the program after a while: all
// that is stored is saved in one step, so nothing but a name still being
// typed is lost.
class Endesignale::Wache {
public:
    Wache() : faden([this] { Wache::Halte(); }) {}
    Wache(const Wache&) = delete;
    Wache& operator=(const Wache&) = delete;
    ~Wache()
    {
        aufhoeren = true;
        ::sem_post(&wecker);
        faden.join();
    }

    // The event loop has taken up the signal: the program is on its way out.
    void Aufgenommen() { aufgenommen = true; }

private:
    void Halte()
    {
        while (::sem_wait(&wecker) != 0) {
        }
        timespec signalzeit{};
        ::clock_gettime(CLOCK_MONOTONIC, &signalzeit);
        while (!aufhoeren) {
            const bool unterwegs = aufgenommen;
            const auto frist = unterwegs ? FristFuerDasEnde : FristFuerDieEreignisschleife;
            // Taken up just before the first time ran out: the end gets its own.
            if (!WarteAufWecker(Nach(signalzeit, frist)) && !aufhoeren && unterwegs == aufgenommen)
                EndeWieDasSignal(erstesSignal);
        }
    }

    std::atomic<bool> aufhoeren = false;
    std::atomic<bool> aufgenommen = false;
    std::thread faden;
};

Endesignale::Endesignale(QObject* eltern)
    : QObject(eltern)
{
    std::array<int, 2> enden{};
    // Without the pipe the signals keep ending the program at once.
    if (::pipe2(enden.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    lesende = enden[0];
    schreibende = enden[1];
    erstesSignal = 0;
    ::sem_init(&wecker, 0, 0);
    wache = std::make_unique<Wache>();
    melder = new QSocketNotifier(lesende, QSocketNotifier::Read, this);
    connect(melder, &QSocketNotifier::activated, this, Abgesichert([this] {
                std::array<char, 64> puffer{};
                while (::read(lesende, puffer.data(), puffer.size()) > 0) {
                }
                wache->Aufgenommen();
                emit Empfangen();
            }));

    struct sigaction aktion {};
    aktion.sa_handler = Vermerke;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (std::size_t nummer = 0; nummer < Signale.size(); ++nummer) {
        if (::sigaction(Signale[nummer], nullptr, &vorher[nummer]) == 0 && vorher[nummer].sa_handler != SIG_IGN)
            ::sigaction(Signale[nummer], &aktion, nullptr);
    }
}

Endesignale::~Endesignale()
{
    if (lesende < 0)
        return;
    for (std::size_t nummer = 0; nummer < Signale.size(); ++nummer) {
        if (vorher[nummer].sa_handler != SIG_IGN)
            ::sigaction(Signale[nummer], &vorher[nummer], nullptr);
    }
    delete melder;
    wache.reset();
    ::sem_destroy(&wecker);
    const int ende = schreibende;
    schreibende = -1;
    ::close(ende);
    ::close(lesende);
}

} // namespace wuxo
