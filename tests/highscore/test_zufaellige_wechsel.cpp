// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game save into one list, round after round, in an order
// chosen by chance: both at once, one while the other holds the lock and lets
// go after a random time, one killed inside the lock. After every round the
// list must be the five best of all entries saved so far: none lost, none
// twice, each with its own replay beside the list and no other replay there. The chance comes from a seed that the test prints, so that a
// failing order can be tried again (WUXO_SAAT=…).
#include "Kopie.h"
#include "Speicherhilfen.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

using wuxo::Bestenliste;
using wuxo::Bestenlistenspeicher;
using speicher::Kopie;

namespace {

constexpr int Runden = 200;

template <class Wert>
QString Text(const Wert& wert)
{
    const std::unique_ptr<char[]> text(wuxo::toString(wert));
    return QString::fromUtf8(text.get());
}

// The test is about what ends up in the list, not about speed: an answer
// may take this long on a machine loaded far beyond its cores, and a copy
// that hangs still ends the test well inside its time limit.
constexpr std::chrono::milliseconds Geduld{30000};

struct Eintrag {
    QString Name;
    std::uint64_t Punkte;
};

// The five best of `eintraege` as the list shows them. Every entry has a
// score of its own, so the order does not depend on who saved first.
Bestenliste Beste(std::vector<Eintrag> eintraege)
{
    std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) { return a.Punkte > b.Punkte; });
    Bestenliste::Eintraege beste;
    for (std::size_t rang = 0; rang < std::min(eintraege.size(), Bestenliste::Raenge); ++rang)
        beste[rang] = {eintraege[rang].Name, QString::number(eintraege[rang].Punkte)};
    return Bestenliste(beste);
}

class Wechsel {
public:
    explicit Wechsel(std::uint32_t saat) : zufall(saat)
    {
        for (int kopie = 0; kopie < 2; ++kopie)
            kopien[kopie].emplace(Name(kopie), Geduld);
    }

    // Plays one round; what went wrong, if anything.
    std::optional<QString> Runde(int runde)
    {
        const int art = Zahl(0, 19);
        std::optional<QString> fehler = art < 10 ? Zugleich() : art < 17 ? ImSchloss() : ImSchlossGetoetet();
        if (fehler)
            return fehler;
        const auto gelesen = Bestenlistenspeicher::Lies();
        if (gelesen.Fehler)
            return QStringLiteral("the list cannot be read: %1").arg(Text(gelesen.Fehler));
        const Bestenliste erwartet = Beste(gespeichert);
        if (speicher::GespeicherteListe() != erwartet) {
            return QStringLiteral("after round %1 the list holds\n  %2\ninstead of the five best\n  %3")
                .arg(runde)
                .arg(Text(gelesen.Liste), Text(erwartet));
        }
        // Each listed entry keeps its own replay, a killed save's replay is
        // gone by the next save, and one that falls off the list with it.
        if (const auto fehler = speicher::WiederholungenFalsch())
            return QStringLiteral("after round %1 %2").arg(runde).arg(*fehler);
        return std::nullopt;
    }

    // Every command and answer, and whatever the copies wrote to standard
    // error.
    QString Bericht()
    {
        for (int kopie = 0; kopie < 2; ++kopie)
            SammleFehlerausgabe(kopie);
        return protokoll.join(u'\n');
    }

private:
    static QString Name(int kopie) { return kopie == 0 ? QStringLiteral("A") : QStringLiteral("B"); }

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    Eintrag Neu(int kopie)
    {
        std::uint64_t punkte = 0;
        do
            punkte = std::uniform_int_distribution<std::uint64_t>(1, 999999)(zufall);
        while (!vergeben.insert(punkte).second);
        return {Name(kopie) + QString::number(++laufend), punkte};
    }

    static QByteArray Befehl(const char* befehl, const Eintrag& eintrag)
    {
        return QByteArray(befehl) + ' ' + eintrag.Name.toUtf8() + ' ' + QByteArray::number(eintrag.Punkte);
    }

    void Sende(int kopie, const QByteArray& befehl)
    {
        protokoll.append(Name(kopie) + QStringLiteral(" > ") + QString::fromUtf8(befehl));
        kopien[kopie]->Sende(befehl);
    }

    QByteArray Antwort(int kopie)
    {
        const QByteArray antwort = kopien[kopie]->Antwort();
        protokoll.append(Name(kopie) + QStringLiteral(" < ") + QString::fromUtf8(antwort));
        return antwort;
    }

    void SammleFehlerausgabe(int kopie)
    {
        const QByteArray ausgabe = kopien[kopie]->Fehlerausgabe();
        if (!ausgabe.isEmpty())
            protokoll.append(Name(kopie) + QStringLiteral(" (Fehlerausgabe): ") + QString::fromUtf8(ausgabe));
    }

    // Takes the answer to a save of `eintrag`. A refusal because the other
    // copy held the lock too long is what the player sees as a message; the
    // player presses OK again, as often as it takes.
    std::optional<QString> Gespeichert(int kopie, const Eintrag& eintrag)
    {
        const QDeadlineTimer bis(Geduld);
        for (QByteArray antwort = Antwort(kopie);; antwort = Antwort(kopie)) {
            if (antwort.startsWith("ok")) {
                gespeichert.push_back(eintrag);
                return std::nullopt;
            }
            if (antwort != "fehler Gesperrt" || bis.hasExpired())
                return Name(kopie) + QStringLiteral(": ") + QString::fromUtf8(Befehl("speichere", eintrag))
                       + QStringLiteral(" => ") + QString::fromUtf8(antwort);
            Sende(kopie, Befehl("speichere", eintrag));
        }
    }

    // `kopie` starts to save `eintrag` and stops inside the lock.
    std::optional<QString> HalteImSchloss(int kopie, const Eintrag& eintrag)
    {
        Sende(kopie, Befehl("speichere-halt", eintrag));
        if (const QByteArray antwort = Antwort(kopie); antwort != "im Schloss")
            return Name(kopie) + QStringLiteral(" does not get into the lock: ") + QString::fromUtf8(antwort);
        return std::nullopt;
    }

    // Both copies save one or two entries each, the commands shuffled and
    // a moment apart, so that each save may come first, second, or meet the
    // other inside its lock.
    std::optional<QString> Zugleich()
    {
        protokoll.append(QStringLiteral("-- zugleich"));
        std::vector<std::pair<int, Eintrag>> auftraege;
        for (int kopie = 0; kopie < 2; ++kopie) {
            for (int anzahl = Zahl(1, 2); anzahl > 0; --anzahl)
                auftraege.emplace_back(kopie, Neu(kopie));
        }
        std::shuffle(auftraege.begin(), auftraege.end(), zufall);
        std::vector<std::pair<int, Eintrag>> abgewiesen;
        for (const auto& [kopie, eintrag] : auftraege) {
            Sende(kopie, Befehl("speichere", eintrag));
            std::this_thread::sleep_for(std::chrono::microseconds(Zahl(0, 2000)));
        }
        // Each copy answers in the order it was asked; a refused save is
        // asked again only when its copy has answered everything else.
        for (const auto& [kopie, eintrag] : auftraege) {
            const QByteArray antwort = Antwort(kopie);
            if (antwort == "fehler Gesperrt")
                abgewiesen.emplace_back(kopie, eintrag);
            else if (antwort.startsWith("ok"))
                gespeichert.push_back(eintrag);
            else
                return Name(kopie) + QStringLiteral(": ") + QString::fromUtf8(antwort);
        }
        for (const auto& [kopie, eintrag] : abgewiesen) {
            Sende(kopie, Befehl("speichere", eintrag));
            if (auto fehler = Gespeichert(kopie, eintrag))
                return fehler;
        }
        return std::nullopt;
    }

    // One copy stops inside the lock; the other saves meanwhile and is let in
    // before its wait runs out or refused after it, as the random pause falls.
    std::optional<QString> ImSchloss()
    {
        protokoll.append(QStringLiteral("-- im Schloss"));
        const int halter = Zahl(0, 1);
        const int andere = 1 - halter;
        const Eintrag erster = Neu(halter);
        const Eintrag zweiter = Neu(andere);
        if (auto fehler = HalteImSchloss(halter, erster))
            return fehler;
        Sende(andere, Befehl("speichere", zweiter));
        std::this_thread::sleep_for(std::chrono::milliseconds(Zahl(0, 450)));
        Sende(halter, "weiter");
        if (auto fehler = Gespeichert(halter, erster))
            return fehler;
        return Gespeichert(andere, zweiter);
    }

    // A copy killed inside the lock has saved nothing, and the other saves at
    // once: the dead copy's lock is no reason to wait or refuse.
    std::optional<QString> ImSchlossGetoetet()
    {
        protokoll.append(QStringLiteral("-- im Schloss getötet"));
        const int opfer = Zahl(0, 1);
        const int andere = 1 - opfer;
        const Eintrag verloren = Neu(opfer);
        const Eintrag eintrag = Neu(andere);
        if (auto fehler = HalteImSchloss(opfer, verloren))
            return fehler;
        kopien[opfer]->Toete();
        SammleFehlerausgabe(opfer);
        protokoll.append(Name(opfer) + QStringLiteral(" getötet und neu gestartet"));
        kopien[opfer].reset();
        kopien[opfer].emplace(Name(opfer), Geduld);
        Sende(andere, Befehl("speichere", eintrag));
        if (const QByteArray antwort = Antwort(andere); !antwort.startsWith("ok"))
            return Name(andere) + QStringLiteral(" after the other copy was killed: ") + QString::fromUtf8(antwort);
        gespeichert.push_back(eintrag);
        return std::nullopt;
    }

    std::mt19937 zufall;
    std::array<std::optional<Kopie>, 2> kopien;
    std::vector<Eintrag> gespeichert;
    std::set<std::uint64_t> vergeben;
    int laufend = 0;
    QStringList protokoll;
};

std::uint32_t Saat()
{
    bool gelesen = false;
    const uint saat = qEnvironmentVariable("WUXO_SAAT").toUInt(&gelesen);
    return gelesen ? saat : std::random_device{}();
}

} // namespace

class TestZufaelligeWechsel : public QObject {
    Q_OBJECT

private slots:
    void keinEintragGehtVerlorenOderDoppelt()
    {
        const auto ordner = speicher::EigenerOrdner();
        QVERIFY(ordner->isValid());
        const std::uint32_t saat = Saat();
        qInfo("seed %u (the same sequence again: WUXO_SAAT=%u)", saat, saat);
        Wechsel wechsel(saat);
        for (int runde = 1; runde <= Runden; ++runde) {
            if (const auto fehler = wechsel.Runde(runde)) {
                qWarning().noquote() << wechsel.Bericht();
                QFAIL(qPrintable(QStringLiteral("seed %1, round %2: %3").arg(saat).arg(runde).arg(*fehler)));
            }
        }
        // A killed save leaves nothing the next one keeps.
        const QStringList reste = QDir(QFileInfo(Bestenlistenspeicher::Datei()).path()).entryList(QDir::Files);
        QCOMPARE(reste, QStringList{"Wuxo.conf"});
    }
};

QTEST_GUILESS_MAIN(TestZufaelligeWechsel)
#include "test_zufaellige_wechsel.moc"
