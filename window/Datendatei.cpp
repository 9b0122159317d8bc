// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Datendatei.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wuxo {
namespace {

// Reads a regular file whole into memory under a size cap, keeping one descriptor from open to
// last read; its owner closes it on every return path and cannot be copied, so it is closed once.
class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd(fd) {}
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    ~Dateideskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    [[nodiscard]] int Wert() const { return fd; }

private:
    int fd;
};

} // namespace

std::optional<QByteArray> LiesDatendatei(const QString& Pfad, qint64 Hoechstgroesse)
{
    const Dateideskriptor datei(::open(QFile::encodeName(Pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (datei.Wert() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(datei.Wert(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > Hoechstgroesse)
        return std::nullopt;

    // The file may still grow while it is read; one byte past the limit tells.
    QByteArray inhalt(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t stueck = ::read(datei.Wert(), inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        // A signal that arrives before any byte was read is no failure; the same read is tried
        // again.
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck < 0)
            return std::nullopt;
        if (stueck == 0)
            break;
        gelesen += stueck;
        if (gelesen > Hoechstgroesse)
            return std::nullopt;
        // With a limit of 15, a 10-byte file starts with 11 bytes of room; if growth fills them,
        // the buffer becomes min(22, 16) = 16, and a 16th byte read fails the check above.
        if (gelesen == inhalt.size())
            inhalt.resize(std::min<qsizetype>(inhalt.size() * 2, static_cast<qsizetype>(Hoechstgroesse) + 1));
    }
    // Drops the tail that was never filled and is still uninitialized.
    inhalt.truncate(gelesen);
    return inhalt;
}

} // namespace wuxo
