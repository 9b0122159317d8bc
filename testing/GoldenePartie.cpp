// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/GoldenePartie.h"

#include "game/Spiel.h"
#include "game/Wiedergabe.h"
#include "game/Spielzustand.h"
#include "game/NullFenster.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace wuxo {

namespace {

// Plays games without a screen and turns them into text and back. Both Spiele overloads run a
// Spielzustand against a NullFenster and boil the final state down to a Spielausgang, one from
// keys and ticks, the other from a recording. LiesPartien builds games line by line with the small
// parsers of the unnamed namespace; these throw std::invalid_argument, which it rethrows as
// std::runtime_error with the line number. SchreibePartien and AlsText write the same layout, so a
// change to the format must be made on both sides.
struct Benannt {
    std::string_view name;
    Spielstaerke stufe;
};

// StufeNamens returns references into this array, which stay valid because it has static storage.
constexpr std::array Stufen{
    Benannt{"Anfaenger", Anfaenger},
    Benannt{"Fortgeschrittener", Fortgeschrittener},
    Benannt{"Profi", Profi},
};

// Read in both directions, by Tastenname and TasteAus. A name must contain no comma, since
// TastenAus splits its entries there.
constexpr std::array<std::pair<std::string_view, std::uint16_t>, 8> Tastennamen{{
    {"PfeilLinks", TastePfeilLinks},
    {"PfeilOben", TastePfeilOben},
    {"PfeilRechts", TastePfeilRechts},
    {"PfeilUnten", TastePfeilUnten},
    {"Ziffernblock2", TasteZiffernblock2},
    {"Ziffernblock4", TasteZiffernblock4},
    {"Ziffernblock6", TasteZiffernblock6},
    {"Ziffernblock8", TasteZiffernblock8},
}};

char Zeichen(std::int16_t zelle)
{
    switch (zelle) {
    case Leer: return '.';
    case Rechts: return '>';
    case Links: return '<';
    case Unten: return 'v';
    case Oben: return '^';
    case Futter: return 'o';
    case Hindernis: return '#';
    default: return '?';
    }
}
constexpr char KopfZeichen = '@';

// The head shows where it stands on an empty cell while the game runs, as it
// does on screen; a food scattered under it shows instead. After the end no
// head is drawn: the end says where it stood.
std::vector<std::string> Brett(const Spielzustand& z, bool laeuft)
{
    std::vector<std::string> zeilen;
    for (int y = 0; y < z.Spielfeld.Hoehe(); ++y) {
        std::string zeile;
        for (int x = 0; x < z.Spielfeld.Breite(); ++x) {
            const bool kopf = laeuft && x == z.KopfX && y == z.KopfY && z.Spielfeld(x, y) == Leer;
            zeile += kopf ? KopfZeichen : Zeichen(z.Spielfeld(x, y));
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

// The match is exact, upper and lower case included.
const Spielstaerke& StufeNamens(std::string_view name)
{
    for (const Benannt& b : Stufen)
        if (b.name == name)
            return b.stufe;
    throw std::invalid_argument("unbekannte Stufe \"" + std::string(name) + "\"");
}

// A code without a name is written as a decimal number, which TasteAus reads back.
std::string Tastenname(std::uint16_t code)
{
    for (const auto& [name, c] : Tastennamen)
        if (c == code)
            return std::string(name);
    return std::to_string(code);
}

template <class Zahl>
Zahl ZahlAus(std::string_view text)
{
    Zahl zahl{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // from_chars stops at the first character that does not fit, so "12x" is caught by the end
    // pointer; 70000 for a std::uint16_t is caught by the error code.
    if (fehler != std::errc() || ende != text.data() + text.size())
        throw std::invalid_argument("keine Zahl: \"" + std::string(text) + "\"");
    return zahl;
}

std::uint16_t TasteAus(std::string_view text)
{
    for (const auto& [name, code] : Tastennamen)
        if (name == text)
            return code;
    return ZahlAus<std::uint16_t>(text);
}

// Strips spaces only; tabs stay. Text of nothing but spaces comes back empty.
std::string_view OhneRand(std::string_view text)
{
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// "5 PfeilOben, 9 Ziffernblock4", or "keine".
std::vector<Tastendruck> TastenAus(std::string_view text)
{
    std::vector<Tastendruck> tasten;
    if (text == "keine")
        return tasten;
    while (!text.empty()) {
        const auto komma = text.find(',');
        // Without a comma, komma is npos and substr takes all the rest. In "5 PfeilOben, 9
        // Ziffernblock4" the first entry ends at index 11, and the second starts with a space that
        // OhneRand removes.
        const std::string_view eintrag = OhneRand(text.substr(0, komma));
        const auto leer = eintrag.find(' ');
        if (leer == std::string_view::npos)
            throw std::invalid_argument("Taste ohne Tick: \"" + std::string(eintrag) + "\"");
        // The tick is not checked against the game's length: one that Spiele does not reach simply
        // has no effect.
        tasten.push_back({ZahlAus<int>(eintrag.substr(0, leer)), TasteAus(OhneRand(eintrag.substr(leer)))});
        text = komma == std::string_view::npos ? std::string_view{} : text.substr(komma + 1);
    }
    return tasten;
}

// "Tick 22 bei (24, 0)", or "nein".
std::optional<Spielausgang::Ende> EndeAus(std::string_view text)
{
    if (text == "nein")
        return std::nullopt;
    Spielausgang::Ende ende{};
    // Takes whatever follows the closing bracket, which raises the count to 4 and so rejects the
    // line.
    char rest = 0;
    if (std::sscanf(std::string(text).c_str(), "Tick %d bei (%hd, %hd)%c", &ende.tick, &ende.KopfX, &ende.KopfY,
                    &rest) != 3)
        throw std::invalid_argument("kein Spielende: \"" + std::string(text) + "\"");
    return ende;
}

// The field includes its colon and space, so the value is what remains, possibly empty. The result
// points into zeile and must be used or copied before the next line is read.
std::optional<std::string_view> Nach(std::string_view zeile, std::string_view feld)
{
    if (!zeile.starts_with(feld))
        return std::nullopt;
    return zeile.substr(feld.size());
}

} // namespace

Spielausgang Spiele(const GoldenePartie& partie, Aufzeichnung* aufzeichnung)
{
    Spielzustand z;
    NullFenster fenster;
    Spiel spiel(z, fenster);
    z.UebernimmStufe(Anfaenger);
    spiel.InitSpielfeld();
    // Anfaenger already has its board from the set-up above; a second one would draw on the random
    // source again and give another board.
    if (partie.stufe != "Anfaenger") {
        z.UebernimmStufe(StufeNamens(partie.stufe));
        spiel.InitSpielfeld();
    }
    // Recording starts after the last set-up and before the first key, so no input is missed.
    if (aufzeichnung && !spiel.ZeichneAuf(*aufzeichnung))
        throw std::logic_error("the program's own board cannot be recorded");

    Spielausgang ausgang;
    for (int tick = 1; tick <= partie.ticks && !ausgang.ende; ++tick) {
        // Keys are handed over before their tick runs: one at tick 5 comes after four ticks and
        // before the fifth. The whole list is scanned, so it need not be sorted; within one tick
        // its order counts.
        for (const Tastendruck& taste : partie.tasten)
            if (taste.tick == tick)
                spiel.Steuere(taste.code);
        spiel.Tick();
        if (fenster.spielenden > 0)
            ausgang.ende = Spielausgang::Ende{tick, z.KopfX, z.KopfY};
    }
    ausgang.Laenge = z.Laenge;
    ausgang.brett = Brett(z, !ausgang.ende);
    return ausgang;
}

Spielausgang Spiele(const Aufzeichnung& aufzeichnung)
{
    Spielzustand z;
    NullFenster fenster;
    Wiedergabe wiedergabe(aufzeichnung, z, fenster);
    while (!wiedergabe.ZuEnde())
        wiedergabe.Tick();
    Spielausgang ausgang;
    // The end is looked up once, after the whole recording, so the tick reported is the replay's
    // count at that point.
    if (fenster.spielenden > 0)
        ausgang.ende = Spielausgang::Ende{static_cast<int>(wiedergabe.Ticks()), z.KopfX, z.KopfY};
    ausgang.Laenge = z.Laenge;
    ausgang.brett = Brett(z, !ausgang.ende);
    return ausgang;
}

std::vector<GoldenePartie> LiesPartien(std::istream& text)
{
    std::vector<GoldenePartie> partien;
    std::vector<std::string> kommentar;
    // While set, lines indented by two spaces are board rows of the last game.
    bool imBrett = false;
    std::string zeile;
    for (int nummer = 1; std::getline(text, zeile); ++nummer) {
        try {
            // Must come before the comment test. The indent tells a row from a comment: "  #.." is
            // stored as "#..", while "#.." would be a comment.
            if (imBrett && zeile.starts_with("  ")) {
                partien.back().ausgang.brett.push_back(zeile.substr(2));
                continue;
            }
            imBrett = false;
            if (zeile.empty() || zeile.starts_with('#')) {
                kommentar.push_back(zeile);
            } else if (const auto name = Nach(zeile, "Partie: ")) {
                // The exchange hands the collected lines to this game and leaves kommentar empty
                // for the next.
                partien.push_back({std::exchange(kommentar, {}), std::string(*name), {}, {}, 0, {}});
            } else if (partien.empty() || !kommentar.empty()) {
                // Fields must follow their game without a blank or comment line between, as such
                // lines are kept for the next game.
                throw std::invalid_argument("Zeile gehört zu keiner Partie");
            } else if (const auto stufe = Nach(zeile, "Stufe: ")) {
                // Called only for its exception, so an unknown level is reported with its line.
                StufeNamens(*stufe);
                partien.back().stufe = *stufe;
            } else if (const auto tasten = Nach(zeile, "Tasten: ")) {
                partien.back().tasten = TastenAus(*tasten);
            } else if (const auto ticks = Nach(zeile, "Ticks: ")) {
                partien.back().ticks = ZahlAus<int>(*ticks);
            } else if (const auto laenge = Nach(zeile, "Laenge: ")) {
                partien.back().ausgang.Laenge = ZahlAus<std::uint64_t>(*laenge);
            } else if (const auto ende = Nach(zeile, "Ende: ")) {
                partien.back().ausgang.ende = EndeAus(*ende);
            } else if (zeile == "Brett:") {
                imBrett = true;
            } else {
                throw std::invalid_argument("unbekannte Zeile");
            }
        } catch (const std::invalid_argument& fehler) {
            throw std::runtime_error("Zeile " + std::to_string(nummer) + ": " + fehler.what() + ": " + zeile);
        }
    }
    // Blank lines count here too, so a file may not end with one.
    if (!kommentar.empty())
        throw std::runtime_error("Kommentar nach der letzten Partie");
    // Only the level and a positive tick count are required; other fields left out keep their
    // defaults, such as no keys.
    for (const GoldenePartie& partie : partien)
        if (partie.stufe.empty() || partie.ticks <= 0)
            throw std::runtime_error("Partie " + partie.name + " ohne Stufe oder Ticks");
    return partien;
}

void SchreibePartien(std::ostream& text, const std::vector<GoldenePartie>& partien)
{
    for (const GoldenePartie& partie : partien) {
        // Blank lines between games come from here, as they are stored with the comments.
        for (const std::string& zeile : partie.kommentar)
            text << zeile << '\n';
        text << "Partie: " << partie.name << '\n' << "Stufe: " << partie.stufe << '\n' << "Tasten: ";
        if (partie.tasten.empty())
            text << "keine";
        // Comparing addresses finds the first key, which gets no comma before it.
        for (const Tastendruck& taste : partie.tasten)
            text << (&taste == &partie.tasten.front() ? "" : ", ") << taste.tick << ' ' << Tastenname(taste.code);
        text << '\n' << "Ticks: " << partie.ticks << '\n' << AlsText(partie.ausgang);
    }
}

std::vector<GoldenePartie> LiesPartien(const std::string& datei)
{
    std::ifstream text(datei);
    if (!text)
        throw std::runtime_error(datei + " lässt sich nicht lesen");
    return LiesPartien(text);
}

GoldenePartie LiesPartie(const std::string& datei, std::string_view name)
{
    // The whole file is parsed first, so damage in another game throws too. Of games with the same
    // name the first is returned.
    for (GoldenePartie& partie : LiesPartien(datei))
        if (partie.name == name)
            return std::move(partie);
    throw std::runtime_error(datei + " hat keine Partie " + std::string(name));
}

std::string AlsText(const Spielausgang& ausgang)
{
    std::ostringstream text;
    text << "Laenge: " << ausgang.Laenge << '\n' << "Ende: ";
    if (ausgang.ende)
        text << "Tick " << ausgang.ende->tick << " bei (" << ausgang.ende->KopfX << ", " << ausgang.ende->KopfY << ")";
    else
        text << "nein";
    text << '\n' << "Brett:" << '\n';
    // The two spaces are what LiesPartien recognises a row by and removes again.
    for (const std::string& zeile : ausgang.brett)
        text << "  " << zeile << '\n';
    return text.str();
}

} // namespace wuxo
