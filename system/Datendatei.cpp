// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Datendatei.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wuxo {
namespace {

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

// Reads a regular file of `groesse` bytes by fstat from its descriptor.
std::variant<QByteArray, Lesefehler> LiesBisZurGrenze(int datei, qint64 groesse, qint64 Hoechstgroesse)
{
    // The file may still grow while it is read; one byte past the limit tells.
    QByteArray inhalt(static_cast<qsizetype>(groesse) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t stueck = ::read(datei, inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck < 0)
            return Lesefehler::Unlesbar;
        if (stueck == 0)
            break;
        gelesen += stueck;
        if (gelesen > Hoechstgroesse)
            return Lesefehler::ZuGross;
        if (gelesen == inhalt.size())
            inhalt.resize(std::min<qsizetype>(inhalt.size() * 2, static_cast<qsizetype>(Hoechstgroesse) + 1));
    }
    inhalt.truncate(gelesen);
    return inhalt;
}

} // namespace

std::optional<QByteArray> LiesDatendatei(const QString& Pfad, qint64 Hoechstgroesse)
{
    const Dateideskriptor datei(::open(QFile::encodeName(Pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (datei.Wert() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(datei.Wert(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > Hoechstgroesse)
        return std::nullopt;
    auto inhalt = LiesBisZurGrenze(datei.Wert(), info.st_size, Hoechstgroesse);
    if (auto* gelesen = std::get_if<QByteArray>(&inhalt))
        return std::move(*gelesen);
    return std::nullopt;
}

namespace {

std::variant<EigeneDatei, Lesefehler> LiesRegulaereDatei(const QString& Pfad, qint64 Hoechstgroesse, bool nurEigene)
{
    const QByteArray pfad = QFile::encodeName(Pfad);
    // A descriptor that only names the file: following a link to a device
    // or a pipe opens neither.
    const Dateideskriptor ort(::open(pfad.constData(), O_PATH | O_CLOEXEC));
    if (ort.Wert() < 0) {
        struct stat verweis {};
        // A file where a folder belongs leaves as little there as nothing.
        if (errno == ENOENT || errno == ENOTDIR)
            return ::lstat(pfad.constData(), &verweis) == 0 ? Lesefehler::KeineDatei : Lesefehler::Fehlt;
        return errno == ELOOP ? Lesefehler::KeineDatei : Lesefehler::Unlesbar;
    }
    struct stat info {};
    if (::fstat(ort.Wert(), &info) != 0)
        return Lesefehler::Unlesbar;
    if (!S_ISREG(info.st_mode))
        return Lesefehler::KeineDatei;
    if (nurEigene && info.st_uid != ::geteuid())
        return Lesefehler::FremdeDatei;
    if (info.st_size > Hoechstgroesse)
        return Lesefehler::ZuGross;

    // Opened through the named descriptor, the file read is the one checked,
    // whatever has been put at the path since.
    const QByteArray selbst = "/proc/self/fd/" + QByteArray::number(ort.Wert());
    const Dateideskriptor datei(::open(selbst.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (datei.Wert() < 0)
        return Lesefehler::Unlesbar;
    auto inhalt = LiesBisZurGrenze(datei.Wert(), info.st_size, Hoechstgroesse);
    if (auto* fehler = std::get_if<Lesefehler>(&inhalt))
        return *fehler;
    return EigeneDatei{std::get<QByteArray>(std::move(inhalt)), {info.st_dev, info.st_ino, info.st_mode}};
}

} // namespace

std::variant<EigeneDatei, Lesefehler> LiesEigeneDatei(const QString& Pfad, qint64 Hoechstgroesse)
{
    return LiesRegulaereDatei(Pfad, Hoechstgroesse, true);
}

std::variant<EigeneDatei, Lesefehler> LiesFremdeDatei(const QString& Pfad, qint64 Hoechstgroesse)
{
    return LiesRegulaereDatei(Pfad, Hoechstgroesse, false);
}

std::optional<Dateikennung> KennungVon(const QString& Pfad)
{
    struct stat info {};
    if (::stat(QFile::encodeName(Pfad).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Dateikennung{info.st_dev, info.st_ino, info.st_mode};
}

} // namespace wuxo
