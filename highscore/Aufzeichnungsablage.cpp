// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Aufzeichnungsablage.h"

#include "game/Aufzeichnungsformat.h"
#include "system/Basisordner.h"
#include "system/Datendatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wuxo {
namespace {

// Keeps recorded games as files in one folder of the user's data directory. Saving packs a
// recording, writes it to a temporary file beside its target, syncs it and renames it into place
// under a random name. Removal goes either by given names or by sweeping out whatever is not on a
// list of names to keep. Reading takes a path, limits the size, unpacks the content and folds the
// errors of both steps into one enum, which Grund turns into a sentence.
const QString Endung = QStringLiteral(".wuxo-replay");
const QString Neusilbe = QStringLiteral(".neu-");

// One write may take only part of the data, so the view shrinks by what was taken until nothing is
// left. A call interrupted by a signal is repeated; a result of 0 counts as failure, as the loop
// might otherwise never end.
bool SchreibeAlles(int datei, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        const ssize_t stueck = ::write(datei, inhalt.data(), inhalt.size());
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck <= 0)
            return false;
        inhalt.remove_prefix(static_cast<std::size_t>(stueck));
    }
    return true;
}

// Syncing the folder makes the new name itself last through a power cut, which syncing the file
// alone does not ensure. A failure here is not reported, since the replay is already in place.
void SichereOrdner(const QString& ordner)
{
    const int datei = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei >= 0) {
        ::fsync(datei);
        ::close(datei);
    }
}

// Only the player's own regular files are removed, never what a link points to.
void EntferneDatei(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
        ::unlink(name.constData());
}

Abspielfehler AlsAbspielfehler(Lesefehler fehler)
{
    switch (fehler) {
    case Lesefehler::Fehlt: return Abspielfehler::Fehlt;
    case Lesefehler::KeineDatei: return Abspielfehler::KeineDatei;
    case Lesefehler::ZuGross: return Abspielfehler::ZuGross;
    // FremdeDatei ends as Unlesbar, not as Fremd, which speaks of content that is not a replay.
    case Lesefehler::FremdeDatei:
    case Lesefehler::Unlesbar: break;
    }
    return Abspielfehler::Unlesbar;
}

Abspielfehler AlsAbspielfehler(Aufzeichnungsfehler fehler)
{
    switch (fehler) {
    case Aufzeichnungsfehler::Fremd: return Abspielfehler::Fremd;
    case Aufzeichnungsfehler::Beschaedigt: return Abspielfehler::Beschaedigt;
    case Aufzeichnungsfehler::NeuereFassung: return Abspielfehler::NeuereFassung;
    case Aufzeichnungsfehler::Unstimmig: break;
    }
    return Abspielfehler::Unstimmig;
}

} // namespace

QString Aufzeichnungsablage::Ordner()
{
    // The callers that change the folder test for an empty result first: Pfad would otherwise
    // build a path directly under the root directory.
    const QString ordner = Basisordner("XDG_DATA_HOME", QStringLiteral(".local/share"));
    return ordner.isEmpty() ? QString() : QDir::cleanPath(ordner + QStringLiteral("/Wuxo/replays"));
}

bool Aufzeichnungsablage::IstName(const QString& name)
{
    // Must match the names Lege makes, or Entferne would skip them. No slash can pass, so a
    // matching name stays inside the folder.
    static const QRegularExpression muster(QStringLiteral("^replay-[0-9a-f]{16}\\.wuxo-replay$"));
    return muster.match(name).hasMatch();
}

std::optional<QString> Aufzeichnungsablage::Lege(const Aufzeichnung& aufzeichnung)
{
    const QString ordner = Ordner();
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return std::nullopt;
    const std::string inhalt = Verpacke(aufzeichnung);
    // Only a name already taken leads to another round; any other failure gives up at once.
    for (int versuch = 0; versuch < 8; ++versuch) {
        // The number is padded to 16 hex digits, so 255 becomes 00000000000000ff and still
        // satisfies IstName.
        const QString name = QStringLiteral("replay-%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                             QLatin1Char('0')) +
                             Endung;
        const QByteArray ziel = QFile::encodeName(Pfad(name));
        // The temporary file lies in the target's folder because a rename cannot cross file
        // systems. mkostemp replaces the six X in this buffer with the characters it chose.
        QByteArray neu = ziel + QFile::encodeName(Neusilbe) + "XXXXXX";
        const int datei = ::mkostemp(neu.data(), O_CLOEXEC);
        if (datei < 0)
            return std::nullopt;
        // The content is synced before the rename, so that after a crash the final name does not
        // stand for data that never reached the disk.
        bool gut = SchreibeAlles(datei, inhalt) && ::fsync(datei) == 0;
        // close stands first so that it runs even when writing has failed.
        gut = ::close(datei) == 0 && gut;
        // A name that is taken stays with its replay: the next name is tried.
        if (gut && ::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0) {
            SichereOrdner(ordner);
            return name;
        }
        // Read before unlink, which may overwrite errno. When gut holds here, the rename was the
        // call that failed.
        const bool vergeben = gut && errno == EEXIST;
        ::unlink(neu.constData());
        if (!vergeben)
            return std::nullopt;
    }
    return std::nullopt;
}

void Aufzeichnungsablage::Entferne(const QStringList& namen)
{
    const QString ordner = Ordner();
    if (ordner.isEmpty())
        return;
    for (const QString& name : namen)
        if (IstName(name))
            EntferneDatei(Pfad(name));
}

void Aufzeichnungsablage::RaeumeAuf(const QStringList& behalten)
{
    const QString ordner = Ordner();
    if (ordner.isEmpty())
        return;
    // The second pattern finds leftover temporary files: its six question marks stand for the
    // characters mkostemp filled in.
    const QStringList muster{QStringLiteral("replay-*") + Endung,
                             QStringLiteral("replay-*") + Endung + Neusilbe + QStringLiteral("??????")};
    // The listing can include links and special files; EntferneDatei passes over them.
    for (const QString& name : QDir(ordner).entryList(muster, QDir::Files | QDir::System | QDir::Hidden))
        if (!behalten.contains(name))
            EntferneDatei(Pfad(name));
}

std::variant<Aufzeichnung, Abspielfehler> Aufzeichnungsablage::Lies(const QString& pfad)
{
    const auto gelesen = LiesFremdeDatei(pfad, static_cast<qint64>(HoechstgroesseAufzeichnung));
    if (const auto* fehler = std::get_if<Lesefehler>(&gelesen))
        return AlsAbspielfehler(*fehler);
    const QByteArray& inhalt = std::get<EigeneDatei>(gelesen).Inhalt;
    // The view points into the bytes held by gelesen, which therefore has to outlive the
    // unpacking.
    auto aufzeichnung = Entpacke(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    if (const auto* fehler = std::get_if<Aufzeichnungsfehler>(&aufzeichnung))
        return AlsAbspielfehler(*fehler);
    return std::get<Aufzeichnung>(std::move(aufzeichnung));
}

QString Aufzeichnungsablage::Grund(Abspielfehler fehler)
{
    // Translations are looked up by context and German source text, so changing a sentence here
    // detaches it from its existing translation.
    switch (fehler) {
    case Abspielfehler::Fehlt:
        return QCoreApplication::translate("Aufzeichnungsablage", "Die Datei gibt es nicht.");
    case Abspielfehler::KeineDatei:
        return QCoreApplication::translate("Aufzeichnungsablage", "Das ist keine gewöhnliche Datei.");
    case Abspielfehler::ZuGross:
        return QCoreApplication::translate("Aufzeichnungsablage", "Die Datei ist zu groß für eine Wiederholung.");
    case Abspielfehler::Unlesbar:
        return QCoreApplication::translate("Aufzeichnungsablage", "Die Datei lässt sich nicht lesen.");
    case Abspielfehler::Fremd:
        return QCoreApplication::translate("Aufzeichnungsablage", "Die Datei ist keine Wuxo-Wiederholung.");
    case Abspielfehler::Beschaedigt:
        return QCoreApplication::translate("Aufzeichnungsablage",
                                           "Die Wiederholung ist beschädigt oder abgeschnitten.");
    case Abspielfehler::NeuereFassung:
        return QCoreApplication::translate("Aufzeichnungsablage",
                                           "Die Wiederholung stammt von einer neueren Wuxo-Version.");
    case Abspielfehler::Unstimmig: break;
    }
    return QCoreApplication::translate("Aufzeichnungsablage", "Die Wiederholung enthält kein mögliches Spiel.");
}

} // namespace wuxo
