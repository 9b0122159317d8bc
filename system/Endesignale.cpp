// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Endesignale.h"

#include "system/Abgesichert.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace wuxo {
namespace {

constexpr std::array Signale{SIGTERM, SIGINT, SIGHUP};

// The pipe's writing end, the one thing the handler touches.
volatile sig_atomic_t schreibende = -1;
// What each signal did before, for when the object goes.
std::array<struct sigaction, Signale.size()> vorher{};

extern "C" void Vermerke(int)
{
    const int gerettet = errno;
    const char zeichen = 0;
    // A full pipe already holds a byte that has not been read: nothing lost.
    [[maybe_unused]] const ssize_t geschrieben = ::write(schreibende, &zeichen, 1);
    errno = gerettet;
}

} // namespace

Endesignale::Endesignale(QObject* eltern)
    : QObject(eltern)
{
    std::array<int, 2> enden{};
    // Without the pipe the signals keep ending the program at once.
    if (::pipe2(enden.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    lesende = enden[0];
    schreibende = enden[1];
    melder = new QSocketNotifier(lesende, QSocketNotifier::Read, this);
    connect(melder, &QSocketNotifier::activated, this, Abgesichert([this] {
                std::array<char, 64> puffer{};
                while (::read(lesende, puffer.data(), puffer.size()) > 0) {
                }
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
    const int ende = schreibende;
    schreibende = -1;
    ::close(ende);
    ::close(lesende);
}

} // namespace wuxo
