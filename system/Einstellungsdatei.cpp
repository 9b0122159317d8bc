// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Einstellungsdatei.h"

#include "system/Basisordner.h"
#include "system/Initext.h"
#include "system/Datendatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <variant>

namespace wuxo {
namespace {

// Temporary files of a save are named after the file they replace; one left
// by a copy killed in the middle of a save is removed by the next save.
const QString Neusilbe = QStringLiteral(".neu-");

struct Stand {
    Initext Text;
    std::optional<Dateikennung> Kennung;  // nothing: there was no file
};

Speicherfehler Grund(Lesefehler fehler)
{
    switch (fehler) {
    case Lesefehler::KeineDatei: return Speicherfehler::KeineDatei;
    case Lesefehler::FremdeDatei: return Speicherfehler::FremdeDatei;
    case Lesefehler::ZuGross: return Speicherfehler::ZuGross;
    case Lesefehler::Fehlt:
    case Lesefehler::Unlesbar: break;
    }
    return Speicherfehler::Unlesbar;
}

// What a failed write in the settings folder tells the player.
Speicherfehler Schreibgrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT: return Speicherfehler::Voll;
    case EACCES:
    case EPERM:
    case EROFS: return Speicherfehler::Schreibgeschuetzt;
    default: return Speicherfehler::Unbeschreibbar;
    }
}

std::variant<Stand, Speicherfehler> LiesDatei(const QString& pfad)
{
    auto gelesen = LiesEigeneDatei(pfad, Einstellungsdatei::Hoechstgroesse);
    if (const auto* fehler = std::get_if<Lesefehler>(&gelesen))
        return *fehler == Lesefehler::Fehlt ? std::variant<Stand, Speicherfehler>(Stand{Initext(), std::nullopt})
                                            : Grund(*fehler);
    auto& datei = std::get<EigeneDatei>(gelesen);
    return Stand{Initext(std::move(datei.Inhalt)), datei.Kennung};
}

// A copy writes its lock in one step, so only a copy killed between making
// the file and filling it leaves one empty, and Qt, finding no owner in it,
// would wait half a minute before taking it over. An empty lock older than a
// second is such a one.
void RaeumeLeereSperreWeg(const QByteArray& sperrdatei)
{
    struct stat info {};
    if (::lstat(sperrdatei.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != 0)
        return;
    timespec jetzt {};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    const auto alter = std::chrono::seconds(jetzt.tv_sec - info.st_mtim.tv_sec)
                       + std::chrono::nanoseconds(jetzt.tv_nsec - info.st_mtim.tv_nsec);
    if (alter > std::chrono::seconds(1))
        ::unlink(sperrdatei.constData());
}

bool Voll(const QString& ordner)
{
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(ordner).constData(), &info) == 0 && (info.f_bavail == 0 || info.f_favail == 0);
}

std::optional<Speicherfehler> Sperre(QLockFile& sperre, const QString& sperrdatei)
{
    // Qt reads a lock it finds to learn whose it is: a pipe in its place would
    // block that read for good.
    const QByteArray pfad = QFile::encodeName(sperrdatei);
    struct stat info {};
    if (::lstat(pfad.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Speicherfehler::Gesperrt;
    RaeumeLeereSperreWeg(pfad);
    if (sperre.tryLock(Einstellungsdatei::Wartezeit))
        return std::nullopt;
    switch (sperre.error()) {
    case QLockFile::LockFailedError: return Speicherfehler::Gesperrt;
    case QLockFile::PermissionError: return Speicherfehler::Schreibgeschuetzt;
    default:
        // Qt says no more than that it could not write its lock.
        return Voll(QFileInfo(sperrdatei).path()) ? Speicherfehler::Voll : Speicherfehler::Unbeschreibbar;
    }
}

void RaeumeAuf(const QFileInfo& ziel)
{
    const QString muster = ziel.fileName() + Neusilbe + QStringLiteral("??????");
    for (const QFileInfo& rest : ziel.dir().entryInfoList({muster}, QDir::Files | QDir::System | QDir::Hidden)) {
        const QByteArray pfad = QFile::encodeName(rest.filePath());
        struct stat info {};
        if (::lstat(pfad.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(pfad.constData());
    }
}

bool SchreibeAlles(int datei, const QByteArray& inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t stueck =
            ::write(datei, inhalt.constData() + geschrieben, static_cast<size_t>(inhalt.size() - geschrieben));
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck <= 0)
            return false;
        geschrieben += stueck;
    }
    return true;
}

std::optional<Dateikennung> EintragVon(const QByteArray& pfad)
{
    struct stat info {};
    if (::lstat(pfad.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Dateikennung{info.st_dev, info.st_ino, info.st_mode};
}

// Puts the new file `neu` in the place of `ziel` only while `ziel` is the file
// that was read, or nothing at all when none was. An exchange makes that one
// step: the entry taken out is checked afterwards and put back if it is not
// the one read, so nothing put there meanwhile is destroyed. Whatever is left
// under the temporary name is removed only while it is the new file or the
// old one.
bool SetzeEin(const QByteArray& neu, const Dateikennung& neuKennung, const QByteArray& ziel,
              const std::optional<Dateikennung>& gelesen)
{
    bool eingesetzt = false;
    if (!gelesen) {
        eingesetzt = ::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0;
    } else if (::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0) {
        const auto heraus = EintragVon(neu);
        eingesetzt = heraus && heraus->IstDieselbe(*gelesen);
        if (!eingesetzt)
            ::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE);
    } else if (errno == EINVAL || errno == ENOSYS) {
        // Some file systems cannot exchange; there the check comes just
        // before the rename.
        const auto jetzt = EintragVon(ziel);
        eingesetzt = jetzt && jetzt->IstDieselbe(*gelesen) && ::rename(neu.constData(), ziel.constData()) == 0;
    }
    const auto rest = EintragVon(neu);
    if (rest && (rest->IstDieselbe(neuKennung) || (gelesen && rest->IstDieselbe(*gelesen))))
        ::unlink(neu.constData());
    return eingesetzt;
}

void SichereOrdner(const QString& ordner)
{
    const int datei = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei >= 0) {
        ::fsync(datei);
        ::close(datei);
    }
}

std::optional<Speicherfehler> Ersetze(const QString& pfad, const std::optional<Dateikennung>& gelesen,
                                      const QByteArray& inhalt)
{
    // Through a link the file it points to is replaced, in its own folder, so
    // the link stays.
    const QFileInfo ziel(gelesen ? QFileInfo(pfad).canonicalFilePath() : pfad);
    if (ziel.filePath().isEmpty())
        return Speicherfehler::KeineDatei;
    const QByteArray zielpfad = QFile::encodeName(ziel.filePath());
    // A list the player has made read-only stays as it is.
    if (gelesen && ::faccessat(AT_FDCWD, zielpfad.constData(), W_OK, AT_EACCESS) != 0)
        return Speicherfehler::Unbeschreibbar;
    RaeumeAuf(ziel);

    QByteArray neu = zielpfad + QFile::encodeName(Neusilbe) + "XXXXXX";
    const int datei = ::mkostemp(neu.data(), O_CLOEXEC);
    if (datei < 0)
        return Schreibgrund(errno);
    int fehlernummer = 0;
    const auto gelungen = [&fehlernummer](bool gut) {
        if (!gut && fehlernummer == 0)
            fehlernummer = errno;
        return gut;
    };
    struct stat info {};
    bool gut = gelungen(::fstat(datei, &info) == 0)
               && (!gelesen || gelungen(::fchmod(datei, gelesen->Modus & 07777) == 0))
               && gelungen(SchreibeAlles(datei, inhalt)) && gelungen(::fsync(datei) == 0);
    gut = gelungen(::close(datei) == 0) && gut;
    if (!gut) {
        ::unlink(neu.constData());
        return Schreibgrund(fehlernummer);
    }
    const Dateikennung neuKennung{info.st_dev, info.st_ino, info.st_mode};
    // The path must still lead to the file read: a link bent elsewhere
    // meanwhile is not followed.
    const auto jetzt = gelesen ? KennungVon(pfad) : std::nullopt;
    if (gelesen && !(jetzt && jetzt->IstDieselbe(*gelesen))) {
        ::unlink(neu.constData());
        return Speicherfehler::Unbeschreibbar;
    }
    if (!SetzeEin(neu, neuKennung, zielpfad, gelesen))
        return Speicherfehler::Unbeschreibbar;
    SichereOrdner(ziel.path());
    return std::nullopt;
}

} // namespace

QString Einstellungsdatei::Pfad()
{
    const QString ordner = Basisordner("XDG_CONFIG_HOME", QStringLiteral(".config"));
    return ordner.isEmpty() ? QString() : QDir::cleanPath(ordner + QStringLiteral("/Wuxo/Wuxo.conf"));
}

QString Einstellungsdatei::Sperrdatei()
{
    // The name Qt's settings gave it, so that older versions of the game
    // running at the same time keep to the same lock.
    const QString pfad = Pfad();
    return pfad.isEmpty() ? QString() : pfad + QStringLiteral(".lock");
}

Einstellungsdatei::Gruppe Einstellungsdatei::Lies(const QString& gruppe)
{
    const QString pfad = Pfad();
    if (pfad.isEmpty())
        return {{}, Speicherfehler::KeinOrt};
    const auto stand = LiesDatei(pfad);
    if (const auto* fehler = std::get_if<Speicherfehler>(&stand))
        return {{}, *fehler};
    return {std::get<Stand>(stand).Text.Gruppe(gruppe), std::nullopt};
}

std::optional<Speicherfehler> Einstellungsdatei::Aendere(const QString& gruppe,
                                                         const std::function<void(QVariantMap&)>& aendere)
{
    const QString pfad = Pfad();
    if (pfad.isEmpty())
        return Speicherfehler::KeinOrt;
    if (!QDir().mkpath(QFileInfo(pfad).path()))
        return Schreibgrund(errno);
    QLockFile sperre(Sperrdatei());
    if (const auto fehler = Sperre(sperre, Sperrdatei()))
        return fehler;

    auto gelesen = LiesDatei(pfad);
    if (const auto* fehler = std::get_if<Speicherfehler>(&gelesen))
        return *fehler;
    auto& stand = std::get<Stand>(gelesen);
    const QVariantMap vorher = stand.Text.Gruppe(gruppe);
    QVariantMap werte = vorher;
    aendere(werte);
    if (werte == vorher)
        return std::nullopt;
    stand.Text.SetzeGruppe(gruppe, werte);
    // A file too large to be read again would lose the list at the next start.
    if (stand.Text.Text().size() > Hoechstgroesse)
        return Speicherfehler::ZuGross;
    return Ersetze(pfad, stand.Kennung, stand.Text.Text());
}

} // namespace wuxo
