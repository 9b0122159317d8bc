// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Initext.h"

#include <QSet>
#include <QStringList>

#include <map>

namespace wuxo {
namespace {

// Parses and edits INI text in Qt's settings format, keeping the bytes of whatever an edit does
// not concern. Parsing splits the text into entries that hold offsets into it, each with the group
// and key it sets, if it sets one; values are decoded only when a group is read. A change builds a
// new text from those entries, copying or replacing them in order, and then parses the result from
// the start, as the old offsets mean nothing in it. The helpers come in pairs, one writing and one
// reading keys, and likewise for values, so a change to one side needs its match on the other.
const QString Wurzelgruppe = QStringLiteral("General");

bool IstLeerraum(QChar zeichen)
{
    // Line breaks count as space because a value's text reaches to the end of its line, break
    // included, and `Wert` drops it as trailing space.
    return zeichen == u' ' || zeichen == u'\t' || zeichen == u'\r' || zeichen == u'\n';
}

// The digit's value, or -1 for any other character. `Werttext` also asks it whether a reader would
// take a character as part of an escape.
int Hexwert(QChar zeichen)
{
    const char16_t c = zeichen.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// At most `stellen` digits of base `basis` from `text` at `i`, which moves
// past them.
char16_t Ziffern(const QString& text, qsizetype& i, int basis, int stellen)
{
    // Stays 0, with `i` unmoved, when no digit follows. The callers ask for at most four
    // hexadecimal or three octal digits, so the value fits: octal 777 is 511.
    char16_t wert = 0;
    for (int stelle = 0; stelle < stellen && i < text.size(); ++stelle, ++i) {
        const int ziffer = Hexwert(text[i]);
        if (ziffer < 0 || ziffer >= basis)
            break;
        wert = static_cast<char16_t>(wert * basis + ziffer);
    }
    return wert;
}

// A key as Qt writes it: letters, digits, "_-." as they are, the group
// separator as a backslash, the rest as %XX or %UXXXX.
QByteArray Schluesseltext(const QString& schluessel)
{
    QByteArray text;
    for (const QChar zeichen : schluessel) {
        const char16_t c = zeichen.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
            || c == u'.')
            text += static_cast<char>(c);
        else if (c == u'/')
            text += '\\';
        else if (c <= 0xFF)
            text += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            text += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

// The reverse of `Schluesseltext`: "a%20b" gives "a b", and "a\b" gives "a/b". A percent sign at
// the very end stands for itself.
QString Schluessel(const QString& text)
{
    QString schluessel;
    for (qsizetype i = 0; i < text.size();) {
        const QChar zeichen = text[i++];
        if (zeichen == u'\\') {
            schluessel += u'/';
        } else if (zeichen == u'%' && i < text.size()) {
            const bool lang = text[i] == u'U';
            // Steps over the "U", which cannot be mistaken for a hexadecimal digit.
            i += lang;
            schluessel += QChar(Ziffern(text, i, 16, lang ? 4 : 2));
        } else {
            schluessel += zeichen;
        }
    }
    return schluessel;
}

// A text value as Qt writes it: control characters escaped, and in quotes
// when it holds a separator or begins or ends with a space. `bytes` escapes
// everything beyond ASCII as well, for the bytes of a byte array.
QByteArray Werttext(const QString& wert, bool bytes)
{
    QByteArray text;
    bool inAnfuehrung = false;
    // After a hexadecimal or octal escape, a digit that follows is escaped
    // too, or it would be read as part of it.
    bool ziffernEscapen = false;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const char16_t c = wert[i].unicode();
        // Unquoted, a semicolon would cut the value off as a comment and a comma would part it
        // into a list.
        inAnfuehrung = inAnfuehrung || c == u';' || c == u',' || c == u'=';
        // The reader takes up to four digits after "\x", so U+0001 followed by "a" is written
        // "\x1\x61"; "\x1a" would come back as one character.
        const bool escapen = c <= 0x1F || c == 0x7F || (bytes && c > 0x7F) || (ziffernEscapen && Hexwert(wert[i]) >= 0);
        // Cleared before the switch because escapes such as "\n" have a fixed length, and their
        // `continue` skips the rest of the loop.
        ziffernEscapen = false;
        switch (c) {
        case u'\a': text += "\\a"; continue;
        case u'\b': text += "\\b"; continue;
        case u'\f': text += "\\f"; continue;
        case u'\n': text += "\\n"; continue;
        case u'\r': text += "\\r"; continue;
        case u'\t': text += "\\t"; continue;
        case u'\v': text += "\\v"; continue;
        case u'"': text += "\\\""; continue;
        case u'\\': text += "\\\\"; continue;
        default: break;
        }
        if (escapen) {
            text += "\\x" + QByteArray::number(c, 16);
            ziffernEscapen = true;
        } else if (QChar::isHighSurrogate(c) && i + 1 < wert.size() && wert[i + 1].isLowSurrogate()) {
            // Both halves of a surrogate pair are converted together, as neither has a UTF-8 form
            // of its own.
            text += QStringView(wert).mid(i, 2).toUtf8();
            ++i;
        } else {
            text += QStringView(wert).mid(i, 1).toUtf8();
        }
    }
    // Only the plain space needs looking for at the ends: tabs and line breaks have been escaped
    // by now, and the reader keeps what was escaped.
    if (inAnfuehrung || wert.startsWith(u' ') || wert.endsWith(u' '))
        return '"' + text + '"';
    return text;
}

// A text that begins with "@" would be taken for a value of another type.
QString OhneTyp(const QString& wert)
{
    return wert.startsWith(u'@') ? u'@' + wert : wert;
}

// Numbers and truth values are written as plain text, so they come back from `Wert` as strings.
// What has no text form is written as "@Invalid()", which is read as an invalid QVariant.
QByteArray Werttext(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::QByteArray:
        // Latin-1 maps each byte to the character of the same number, so byte 0xE4 is written
        // "\xe4" and `Typwert` gets it back with toLatin1(). `OhneTyp` is left out here, as this
        // "@" does mark a type.
        return Werttext(QStringLiteral("@ByteArray(") + QString::fromLatin1(wert.toByteArray()) + u')', true);
    case QMetaType::QStringList: {
        QByteArrayList teile;
        // Each part is quoted by itself, so a comma within a part stays apart from those between
        // parts: "a,b" and "c" become `"a,b", c`.
        for (const QString& teil : wert.toStringList())
            teile.append(Werttext(OhneTyp(teil), false));
        if (teile.size() > 1)
            return teile.join(", ");
        break;
    }
    default:
        if (wert.isValid() && wert.canConvert<QString>())
            return Werttext(OhneTyp(wert.toString()), false);
        break;
    }
    return "@Invalid()";
}

QVariant Typwert(const QString& text)
{
    if (!text.startsWith(u'@'))
        return text;
    // Undoes `OhneTyp`: "@@a" is the text "@a".
    if (text.startsWith(u"@@"))
        return text.mid(1);
    const QLatin1StringView bytes("@ByteArray(");
    if (text.startsWith(bytes) && text.endsWith(u')'))
        return text.mid(bytes.size(), text.size() - bytes.size() - 1).toLatin1();
    // Any other "@" form gives an invalid value. `SetzeGruppe` still keeps its line as long as the
    // caller leaves that value alone.
    return {};
}

// A value's text as Qt reads it: escapes resolved, quotes removed, unquoted
// space around it dropped and unquoted commas parting a list; an unquoted
// semicolon starts a comment.
QVariant Wert(const QString& text)
{
    QStringList teile(1);
    qsizetype behalten = 0;  // the part without trailing unquoted space
    bool inAnfuehrung = false;
    qsizetype i = 0;
    const auto ueberspringeLeerraum = [&] {
        while (i < text.size() && IstLeerraum(text[i]))
            ++i;
    };
    ueberspringeLeerraum();
    while (i < text.size()) {
        const QChar zeichen = text[i++];
        QString& teil = teile.back();
        if (zeichen == u'"') {
            inAnfuehrung = !inAnfuehrung;
            // Space before a quote now lies inside the value, so `a "b"` gives "a b"; space after
            // a closing quote is not counted and goes.
            behalten = teil.size();
        } else if (zeichen == u'\\' && i < text.size()) {
            const QChar nach = text[i++];
            switch (nach.unicode()) {
            case u'a': teil += u'\a'; break;
            case u'b': teil += u'\b'; break;
            case u'f': teil += u'\f'; break;
            case u'n': teil += u'\n'; break;
            case u'r': teil += u'\r'; break;
            case u't': teil += u'\t'; break;
            case u'v': teil += u'\v'; break;
            case u'x': teil += QChar(Ziffern(text, i, 16, 4)); break;
            case u'\r':
            case u'\n':
                // A line continued on the next.
                if (nach == u'\r' && i < text.size() && text[i] == u'\n')
                    ++i;
                break;
            default:
                if (nach >= u'0' && nach <= u'7') {
                    // Back to the first digit, which belongs to the number: "\101" is 64 + 0 + 1 =
                    // 65, an "A".
                    --i;
                    teil += QChar(Ziffern(text, i, 8, 3));
                } else {
                    teil += nach;
                }
                break;
            }
            behalten = teil.size();
        } else if (!inAnfuehrung && zeichen == u';') {
            break;
        } else if (!inAnfuehrung && zeichen == u',') {
            // Cuts the space before the comma: for "a b  , c" the part holds five characters, of
            // which `behalten` counts three.
            teil.truncate(behalten);
            teile.append(QString());
            behalten = 0;
            ueberspringeLeerraum();
        } else {
            teil += zeichen;
            if (inAnfuehrung || !IstLeerraum(zeichen))
                behalten = teil.size();
        }
    }
    teile.back().truncate(behalten);
    if (teile.size() > 1)
        return teile;
    return Typwert(teile.front());
}

} // namespace

Initext::Initext(QByteArray text_) : text(std::move(text_))
{
    QString gruppe;
    for (qsizetype anfang = 0; anfang < text.size();) {
        // A backslash at the end continues the line.
        qsizetype ende = anfang;
        for (;;) {
            const qsizetype umbruch = text.indexOf('\n', ende);
            ende = umbruch < 0 ? text.size() : umbruch + 1;
            QByteArrayView zeile = QByteArrayView(text).sliced(anfang, ende - anfang);
            while (zeile.endsWith('\n') || zeile.endsWith('\r'))
                zeile.chop(1);
            if (umbruch < 0 || !zeile.endsWith('\\'))
                break;
        }
        Zeile zeile;
        zeile.Anfang = anfang;
        // The end includes the line break, so the entries cover the text without gap or overlap,
        // and copying them all in order gives it back byte for byte.
        zeile.Ende = ende;
        const QByteArrayView roh = QByteArrayView(text).sliced(anfang, ende - anfang).trimmed();
        if (roh.startsWith('[')) {
            const qsizetype schluss = roh.indexOf(']');
            // Without a closing bracket the rest of the line is the name: "[abc]" and "[abc" both
            // give three characters.
            gruppe = Schluessel(QString::fromUtf8(roh.sliced(1, (schluss < 0 ? roh.size() : schluss) - 1)));
            if (gruppe == Wurzelgruppe)
                gruppe.clear();
            zeile.Kopf = true;
            zeile.Gruppe = gruppe;
        } else if (!roh.isEmpty() && !roh.startsWith(';')) {
            // The search runs on past this entry, hence the check against `ende`: a line with no
            // "=" of its own gets no key and is only ever copied.
            const qsizetype gleich = text.indexOf('=', anfang);
            if (gleich >= 0 && gleich < ende) {
                const QString schluessel = Schluessel(
                    QString::fromUtf8(QByteArrayView(text).sliced(anfang, gleich - anfang).trimmed()));
                // Qt puts no key of [General] into a group, whatever its name.
                const qsizetype trenner = gruppe.isEmpty() ? -1 : schluessel.lastIndexOf(u'/');
                // A separator in the key moves it into a subgroup: `B\c` under [A] is key "c" of
                // group "A/B", just as "c" under [A/B] is.
                zeile.Gruppe = trenner < 0 ? gruppe : gruppe + u'/' + schluessel.left(trenner);
                zeile.Schluessel = schluessel.mid(trenner + 1);
                zeile.Wert = gleich + 1;
            }
        }
        zeilen.push_back(std::move(zeile));
        anfang = ende;
    }
}

// Takes only keys of exactly this group, not those of its subgroups. When a key occurs twice, the
// later line wins, since insert() replaces.
QVariantMap Initext::Gruppe(const QString& gruppe) const
{
    QVariantMap werte;
    for (const Zeile& zeile : zeilen) {
        if (!zeile.Schluessel.isEmpty() && zeile.Gruppe == gruppe)
            werte.insert(zeile.Schluessel,
                         Wert(QString::fromUtf8(QByteArrayView(text).sliced(zeile.Wert, zeile.Ende - zeile.Wert))));
    }
    return werte;
}

// `werte` is the whole new content of the group: a key missing from it is removed from the text.
void Initext::SetzeGruppe(const QString& gruppe, const QVariantMap& werte)
{
    const QVariantMap vorher = Gruppe(gruppe);
    // The last line of each key, the one whose value `Gruppe` returned.
    std::map<QString, std::size_t> letzte;
    for (std::size_t nummer = 0; nummer < zeilen.size(); ++nummer) {
        if (!zeilen[nummer].Schluessel.isEmpty() && zeilen[nummer].Gruppe == gruppe)
            letzte[zeilen[nummer].Schluessel] = nummer;
    }
    const auto zeileFuer = [](const QString& schluessel, const QVariant& wert) {
        return Schluesseltext(schluessel) + '=' + Werttext(wert) + '\n';
    };

    QByteArray neu;
    QSet<QString> stehen;
    // The group's own section, the first if there are several: where its new
    // keys go, and what is left of it.
    enum class Abschnitt { Davor, Darin, Danach } abschnitt = Abschnitt::Davor;
    // Offsets into `neu`, not into `text`; -1 means not found.
    qsizetype kopf = -1, einfuegen = -1, abschnittEnde = -1;
    bool inhalt = false;
    for (std::size_t nummer = 0; nummer < zeilen.size(); ++nummer) {
        const Zeile& zeile = zeilen[nummer];
        const QByteArrayView roh = QByteArrayView(text).sliced(zeile.Anfang, zeile.Ende - zeile.Anfang);
        // Checked before the start of a section, so a second header of the same group ends the
        // first section and does not open another.
        if (zeile.Kopf && abschnitt == Abschnitt::Darin) {
            abschnitt = Abschnitt::Danach;
            abschnittEnde = neu.size();
        }
        if (zeile.Kopf && abschnitt == Abschnitt::Davor && zeile.Gruppe == gruppe) {
            abschnitt = Abschnitt::Darin;
            kopf = neu.size();
        }
        const bool eigen = !zeile.Schluessel.isEmpty() && zeile.Gruppe == gruppe;
        const QString& schluessel = zeile.Schluessel;
        if (!eigen) {
            neu += roh;
        } else if (werte.contains(schluessel) && werte.value(schluessel) == vorher.value(schluessel)) {
            // Copied as it stands, so the way it was written and a comment behind the value
            // survive.
            neu += roh;
            stehen.insert(schluessel);
        } else if (werte.contains(schluessel) && letzte[schluessel] == nummer) {
            // A changed key is written once, at its last line: with a=1 and a=2 in the text and 3
            // as the new value, the first line is dropped and the second becomes a=3.
            neu += zeileFuer(schluessel, werte.value(schluessel));
            stehen.insert(schluessel);
        } else {
            continue;
        }
        // New keys go behind the last line with content, ahead of the blank lines that part the
        // section from the next. Comments and other groups' keys count as content too, and keep
        // the section from being removed.
        if (abschnitt == Abschnitt::Darin && !zeile.Kopf && !roh.trimmed().isEmpty()) {
            einfuegen = neu.size();
            inhalt = true;
        }
    }
    if (abschnitt == Abschnitt::Darin)
        abschnittEnde = neu.size();
    if (kopf >= 0 && einfuegen < 0) {
        // Nothing but the header and perhaps blank lines is left, so new keys go right below the
        // header.
        const qsizetype umbruch = neu.indexOf('\n', kopf);
        einfuegen = umbruch < 0 ? neu.size() : umbruch + 1;
    }

    QByteArray dazu;
    for (auto wert = werte.cbegin(); wert != werte.cend(); ++wert) {
        // Keys whose line was kept or rewritten are in `neu` already; adding them again would
        // double them.
        if (!stehen.contains(wert.key()))
            dazu += zeileFuer(wert.key(), wert.value());
    }
    if (kopf >= 0 && dazu.isEmpty() && !inhalt) {
        // A section left empty goes.
        neu.remove(kopf, abschnittEnde - kopf);
    } else if (!dazu.isEmpty()) {
        if (kopf < 0) {
            if (!neu.isEmpty() && !neu.endsWith('\n'))
                neu += '\n';
            // Leaves one blank line before a new section, but none at the start of an empty file.
            if (!neu.isEmpty() && !neu.endsWith("\n\n"))
                neu += '\n';
            einfuegen = neu.size();
            dazu.prepend('[' + Schluesseltext(gruppe.isEmpty() ? Wurzelgruppe : gruppe) + "]\n");
        } else if (einfuegen == neu.size() && !neu.endsWith('\n')) {
            // The last line has no line break, and the first new key would otherwise be joined to
            // it.
            dazu.prepend('\n');
        }
        neu.insert(einfuegen, dazu);
    }
    *this = Initext(std::move(neu));
}

} // namespace wuxo
