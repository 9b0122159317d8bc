// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Aufzeichnungsformat.h"

#include "game/Spiel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace wuxo {
namespace {

// The steering keys in the order the format numbers them.
constexpr std::array<std::uint16_t, 8> Steuertasten{
    TastePfeilLinks,    TastePfeilOben,     TastePfeilRechts,   TastePfeilUnten,
    TasteZiffernblock2, TasteZiffernblock4, TasteZiffernblock6, TasteZiffernblock8,
};

// Shared by both directions: `Verpacke` cuts a longer version text to this many bytes, and
// `LiesInhalt` refuses a length byte above it.
constexpr std::size_t LaengeDerVersion = 64;

// Reflected polynomial 0xEDB88320, all ones before and after.
constexpr std::array<std::uint32_t, 256> CrcTafel = [] {
    std::array<std::uint32_t, 256> tafel{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Pushes the eight bits of `n` out one at a time, so `Pruefsumme` can take a whole byte
        // per step. For n = 128, seven shifts leave 1, and the eighth step gives 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tafel[n] = c;
    }
    return tafel;
}();

bool IstZelle(std::int16_t code)
{
    // Accepts `Leer` as well; `LiesInhalt` has to rule that out itself for its list of occupied
    // cells.
    return code == Leer || (code >= Rechts && code <= Oben) || code == Futter || code == Hindernis;
}

// The longest run a snake can make without turning before it leaves the board.
int LaengsterGeraderLauf(const Spielstaerke& stufe)
{
    return std::max(stufe.AnzahlSpalten, stufe.AnzahlZeilen);
}

class Schreiber {
public:
    void Byte(std::uint8_t wert) { bytes.push_back(static_cast<char>(wert)); }
    void Wort(std::uint32_t wert)
    {
        // Lowest byte first whatever the machine's own order: 0x12345678 becomes 78 56 34 12.
        // `Leser::Wort` puts it together the same way.
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(wert >> (8 * i)));
    }
    // Unsigned LEB128: seven bits a byte, lowest first, the top bit set on
    // every byte but the last.
    void Zahl(std::uint64_t wert)
    {
        while (wert >= 0x80) {
            // The cast keeps only the low eight bits. 300 is written as AC 02: its low seven bits
            // with the top bit set, then 300 >> 7 = 2.
            Byte(static_cast<std::uint8_t>(wert | 0x80));
            wert >>= 7;
        }
        Byte(static_cast<std::uint8_t>(wert));
    }
    void Text(std::string_view text) { bytes.append(text); }

    std::string bytes;
};

// Every read checks that the bytes are there; any shortfall or any value out
// of its range ends the reading as `Unstimmig`.
struct Unstimmig {};

// Takes values off the front of a view and copies nothing, so the bytes have to outlive the reader
// and any view `Text` returns.
class Leser {
public:
    explicit Leser(std::string_view bytes) : rest(bytes) {}

    std::uint8_t Byte()
    {
        if (rest.empty())
            throw Unstimmig{};
        const auto wert = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return wert;
    }
    std::uint32_t Wort()
    {
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i)
            wert |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return wert;
    }
    std::uint64_t Zahl(std::uint64_t hoechstens)
    {
        std::uint64_t wert = 0;
        for (int verschiebung = 0;; verschiebung += 7) {
            const std::uint8_t byte = Byte();
            const std::uint64_t teil = byte & 0x7Fu;
            // The tenth byte is shifted by 63 and has room for one bit; shifting there and back
            // exposes lost bits. The test for more than 63 comes first because shifting a 64-bit
            // value by 64 or more is undefined.
            if (verschiebung > 63 || (teil << verschiebung) >> verschiebung != teil)
                throw Unstimmig{};
            wert |= teil << verschiebung;
            if (!(byte & 0x80u))
                break;
        }
        if (wert > hoechstens)
            throw Unstimmig{};
        return wert;
    }
    std::string_view Text(std::size_t laenge)
    {
        if (rest.size() < laenge)
            throw Unstimmig{};
        const std::string_view text = rest.substr(0, laenge);
        rest.remove_prefix(laenge);
        return text;
    }
    bool AmEnde() const { return rest.empty(); }

private:
    std::string_view rest;
};

// Compares at full 64-bit width and narrows only afterwards, so an oversized value cannot wrap
// into the permitted range.
template <class Ganz>
Ganz Pruefe(std::uint64_t wert, std::uint64_t kleinster, std::uint64_t groesster)
{
    if (wert < kleinster || wert > groesster)
        throw Unstimmig{};
    return static_cast<Ganz>(wert);
}

// Reads the fields in the order `Verpacke` writes them, starting after the format number. Earlier
// fields bound later ones: the level gives the board's size, and the move count limits the keys. A
// fault leaves by exception, so the half-filled recording is dropped.
Aufzeichnung LiesInhalt(Leser& leser)
{
    Aufzeichnung a;
    a.Regelstand = leser.Byte();
    const std::string_view version = leser.Text(Pruefe<std::size_t>(leser.Byte(), 0, LaengeDerVersion));
    if (!std::all_of(version.begin(), version.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        throw Unstimmig{};
    a.Programmversion = version;
    a.Stufe = Pruefe<std::uint8_t>(leser.Byte(), 0, std::size(Stufen) - 1);
    a.Zufallszustand = leser.Wort();
    a.Ticks = static_cast<std::uint32_t>(leser.Zahl(std::numeric_limits<std::uint32_t>::max()));
    a.Laenge = leser.Zahl(std::numeric_limits<std::uint64_t>::max());

    const Spielstaerke& stufe = Stufen[a.Stufe];
    Spielzustand& z = a.Start;
    z.UebernimmStufe(stufe);
    z.Spielfeld = Spielfeld(stufe.AnzahlSpalten, stufe.AnzahlZeilen);
    z.Richtung = Pruefe<std::int16_t>(leser.Byte(), Rechts, Oben);
    // Bounding the starting length by the final one keeps the subtraction below from wrapping.
    // Growing from 5 to 9, for instance, takes at least 4 moves.
    z.Laenge = leser.Zahl(a.Laenge);
    // Every move eats at most one food.
    if (a.Laenge - z.Laenge > a.Ticks || a.Ticks == 0)
        throw Unstimmig{};
    z.KopfX = Pruefe<std::int16_t>(leser.Zahl(stufe.AnzahlSpalten - 1), 0, stufe.AnzahlSpalten - 1);
    z.KopfY = Pruefe<std::int16_t>(leser.Zahl(stufe.AnzahlZeilen - 1), 0, stufe.AnzahlZeilen - 1);
    // The tail's limits are one wider than the head's: a coordinate equal to the column or row
    // count is accepted here, while the head must lie on the board.
    z.SchwanzX = Pruefe<std::int16_t>(leser.Zahl(stufe.AnzahlSpalten), 0, stufe.AnzahlSpalten);
    z.SchwanzY = Pruefe<std::int16_t>(leser.Zahl(stufe.AnzahlZeilen), 0, stufe.AnzahlZeilen);

    const auto breite = static_cast<std::uint64_t>(z.Spielfeld.Breite());
    const std::uint64_t zellen = breite * static_cast<std::uint64_t>(z.Spielfeld.Hoehe());
    const std::uint64_t belegt = leser.Zahl(zellen);
    std::uint64_t stelle = 0;
    for (std::uint64_t i = 0; i < belegt; ++i) {
        // `stelle` counts cells row by row, and each number read is the count of empty cells
        // skipped. On a board 10 wide, a first gap of 12 lands on column 2, row 1; a following gap
        // of 0 means column 3, row 1.
        stelle += leser.Zahl(zellen - 1 - stelle);
        const auto code = static_cast<std::int16_t>(leser.Byte());
        // Empty cells are already expressed by the gaps, so an explicit one contradicts the
        // format.
        if (!IstZelle(code) || code == Leer)
            throw Unstimmig{};
        z.Spielfeld(static_cast<int>(stelle % breite), static_cast<int>(stelle / breite)) = code;
        // The next occupied cell lies at least one further on.
        if (i + 1 < belegt && ++stelle >= zellen)
            throw Unstimmig{};
    }

    const std::uint64_t lauf = static_cast<std::uint64_t>(LaengsterGeraderLauf(stufe));
    const std::uint64_t anzahl = leser.Zahl(std::numeric_limits<std::uint32_t>::max());
    std::uint64_t tick = 0;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        // The low three bits pick one of the eight steering keys, the rest is the number of moves
        // since the previous key. 41 means five moves later, key index 1.
        const std::uint64_t wert = leser.Zahl(std::numeric_limits<std::uint64_t>::max());
        const std::uint64_t abstand = wert >> 3;
        // Without a turn the snake would have left the board by then. A gap of 0 is fine between
        // two keys taken before the same move, but the first key cannot come before move 1.
        if (abstand > lauf || (i == 0 && abstand == 0))
            throw Unstimmig{};
        tick += abstand;
        if (tick > a.Ticks)
            throw Unstimmig{};
        a.Tasten.push_back({static_cast<int>(tick), Steuertasten[wert & 7u]});
    }
    // The stretch after the last key obeys the same limit; without any keys this bounds the whole
    // game. `tick` is at most `a.Ticks` here, so nothing wraps.
    if (a.Ticks - tick > lauf)
        throw Unstimmig{};
    return a;
}

} // namespace

std::uint32_t Pruefsumme(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    // The register's low byte, mixed with the input byte, selects the table entry. Empty input
    // skips the loop and yields 0.
    for (const char byte : bytes)
        crc = CrcTafel[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Any change to the order or width of a field has to be made in `LiesInhalt` too. The board's
// dimensions are not written, since the reader takes them from `Stufe`; the starting board must
// therefore be that level's.
std::string Verpacke(const Aufzeichnung& a)
{
    Schreiber s;
    s.Text(Aufzeichnungskennung);
    s.Byte(Aufzeichnungsfassung);
    s.Byte(a.Regelstand);
    const std::string_view version = std::string_view(a.Programmversion).substr(0, LaengeDerVersion);
    s.Byte(static_cast<std::uint8_t>(version.size()));
    s.Text(version);
    s.Byte(a.Stufe);
    s.Wort(a.Zufallszustand);
    s.Zahl(a.Ticks);
    s.Zahl(a.Laenge);

    const Spielzustand& z = a.Start;
    s.Byte(static_cast<std::uint8_t>(z.Richtung));
    s.Zahl(z.Laenge);
    s.Zahl(static_cast<std::uint64_t>(z.KopfX));
    s.Zahl(static_cast<std::uint64_t>(z.KopfY));
    s.Zahl(static_cast<std::uint64_t>(z.SchwanzX));
    s.Zahl(static_cast<std::uint64_t>(z.SchwanzY));

    // The count precedes the cells in the format, so it takes a pass of its own.
    std::uint64_t belegt = 0;
    for (int y = 0; y < z.Spielfeld.Hoehe(); ++y)
        for (int x = 0; x < z.Spielfeld.Breite(); ++x)
            belegt += z.Spielfeld(x, y) != Leer;
    s.Zahl(belegt);
    // Runs on across row ends and restarts only after an occupied cell. Empty cells after the last
    // occupied one are left out, as the count already tells the reader where to stop.
    std::uint64_t leere = 0;
    for (int y = 0; y < z.Spielfeld.Hoehe(); ++y) {
        for (int x = 0; x < z.Spielfeld.Breite(); ++x) {
            if (z.Spielfeld(x, y) == Leer) {
                ++leere;
                continue;
            }
            s.Zahl(leere);
            s.Byte(static_cast<std::uint8_t>(z.Spielfeld(x, y)));
            leere = 0;
        }
    }

    s.Zahl(a.Tasten.size());
    // Starting from 0 makes the first key's distance its own move number.
    int vorher = 0;
    for (const Tastendruck& taste : a.Tasten) {
        const auto stelle = std::find(Steuertasten.begin(), Steuertasten.end(), taste.code);
        // An unknown key has no number in the format, and a backward step would turn into a huge
        // unsigned distance. Either is the caller's mistake, hence `logic_error` rather than a
        // result.
        if (stelle == Steuertasten.end() || taste.tick < vorher)
            throw std::logic_error("Aufzeichnung mit einer Taste, die nicht steuert");
        s.Zahl(static_cast<std::uint64_t>(taste.tick - vorher) << 3 |
               static_cast<std::uint64_t>(stelle - Steuertasten.begin()));
        vorher = taste.tick;
    }
    // The sum is computed before its own four bytes are appended and covers everything from the
    // identifier on.
    s.Wort(Pruefsumme(s.bytes));
    // A member of a local object is not moved on return by itself; without the move the string
    // would be copied.
    return std::move(s.bytes);
}

std::variant<Aufzeichnung, Aufzeichnungsfehler> Entpacke(std::string_view bytes)
{
    const std::size_t kopf = Aufzeichnungskennung.size() + 1;
    // At least 13 bytes: eight of identifier, one format number, four of checksum. This also keeps
    // the subtraction and the checksum read below within bounds.
    if (bytes.size() < kopf + 4 || !bytes.starts_with(Aufzeichnungskennung))
        return Aufzeichnungsfehler::Fremd;
    const std::string_view inhalt = bytes.substr(0, bytes.size() - 4);
    Leser pruefsumme(bytes.substr(inhalt.size()));
    // Checked before the format number is looked at, so a damaged number reports damage and not a
    // newer format.
    if (pruefsumme.Wort() != Pruefsumme(inhalt))
        return Aufzeichnungsfehler::Beschaedigt;
    const auto fassung = static_cast<std::uint8_t>(bytes[Aufzeichnungskennung.size()]);
    if (fassung > Aufzeichnungsfassung)
        return Aufzeichnungsfehler::NeuereFassung;
    if (fassung < 1)
        return Aufzeichnungsfehler::Fremd;
    try {
        Leser leser(inhalt.substr(kopf));
        Aufzeichnung aufzeichnung = LiesInhalt(leser);
        // Bytes left over after a complete recording make it inconsistent, even though the
        // checksum matched.
        if (!leser.AmEnde())
            return Aufzeichnungsfehler::Unstimmig;
        return aufzeichnung;
    } catch (const Unstimmig&) {
        return Aufzeichnungsfehler::Unstimmig;
    }
}

} // namespace wuxo
