// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's text, read and changed in memory: it must read what
// Qt's settings read from the same text, write what they read back as it was
// meant, and leave every line it has no reason to change as it stood.
#include "system/Initext.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using wuxo::Initext;

// Checks Initext on the group HitListe, with Qt's own QSettings as the reference. Qt Test calls
// each function ending in _data once to fill a table, then runs the function of the same name for
// each row, fetching the columns by name. One pair compares what both readers make of a text, the
// next writes values and reads them back through both, and the last compares the edited text byte
// for byte. The first two get Qt's answer through a helper that goes by way of a real file.
class TestInitext : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    // Counts on over all rows and tests, since they run on one object, so a file name never comes
    // back.
    int dateien = 0;

    // What Qt's settings make of `text` in the group, from a file of a new
    // name each time: they keep what they once read of a name.
    QVariantMap WieQt(const QByteArray& text, const QString& gruppe)
    {
        const QString pfad = ordner.filePath(QString::number(++dateien) + u".conf"_s);
        QFile datei(pfad);
        // A short write counts as a failure too. The map returned then holds a key of its own: an
        // empty one could pass for a group without keys.
        if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size())
            return {{u"Fehler"_s, u"no file"_s}};
        // Closing writes out what is still buffered, before QSettings opens the file by its path.
        datei.close();
        QSettings ini(pfad, QSettings::IniFormat);
        ini.beginGroup(gruppe);
        QVariantMap werte;
        // Lists the keys directly in the group, so Unter\Name2 is left out.
        for (const QString& schluessel : ini.childKeys())
            werte.insert(schluessel, ini.value(schluessel));
        return werte;
    }

private slots:
    void liestWieQt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << "[HitListe]\nName1=Anna\nScore1=9\n"_ba;
        QTest::newRow("space around key and value") << "[HitListe]\n  Name1 =  Anna Berta  \n"_ba;
        QTest::newRow("quotes keep space and separators") << "[HitListe]\nName1=\" a;b=c \"\n"_ba;
        // The file holds single backslashes: \x41 and \101 are both the letter A, in hexadecimal
        // and octal, and the f ends \0 because it is no octal digit.
        QTest::newRow("escapes") << "[HitListe]\nName1=a\\tb\\nc\\\\d\\\"e\\x41\\x263a\\0f\\101\n"_ba;
        QTest::newRow("comment after the value") << "[HitListe]\nName1=Anna ; mit Kommentar\n"_ba;
        QTest::newRow("list") << "[HitListe]\nName1=Müller, Hans\nName2=a, \"b,c\" , d\nName3=a,\n"_ba;
        QTest::newRow("a leading @") << "[HitListe]\nName1=@@Anna\n"_ba;
        // Eight bytes: 0x01, 0xd9, the four characters =[x], a zero and 0x46, the letter F.
        QTest::newRow("byte array") << "[HitListe]\nName1=\"@ByteArray(\\x1\\xd9=[x]\\0\\x46)\"\n"_ba;
        QTest::newRow("UTF-8 beyond the first plane") << "[HitListe]\nName1=日本 \xF0\x9F\x90\x8D\n"_ba;
        // %31 stands for 1 and %U00E4 for ä, so the keys are Name1 and Näme.
        QTest::newRow("escaped keys") << "[HitListe]\nName%31=Anna\nN%U00E4me=B\n"_ba;
        QTest::newRow("escaped section") << "[Hit%4Ciste]\nName1=Anna\n"_ba;
        // A backslash in a key separates groups and [General] adds no prefix, so this is Name1 of
        // HitListe.
        QTest::newRow("key of the group in [General]") << "[General]\nHitListe\\Name1=Anna\n"_ba;
        QTest::newRow("a key twice") << "[HitListe]\nName1=Anna\nName1=Bert\n"_ba;
        QTest::newRow("section twice") << "[HitListe]\nName1=Anna\n[Andere]\nx=1\n[HitListe]\nName2=Bert\n"_ba;
        QTest::newRow("CR LF") << "[HitListe]\r\nName1=Anna\r\nScore1=9\r\n"_ba;
        QTest::newRow("continued line") << "[HitListe]\nName1=An\\\nna\nScore1=9\n"_ba;
        QTest::newRow("comment lines, a line without =") << "; Kommentar\n[HitListe]\n;x=1\n#y=2\nunsinn\nName1=Anna\n"_ba;
        QTest::newRow("empty value, no last line break") << "[HitListe]\nName1=\nScore1=9"_ba;
        QTest::newRow("subgroup") << "[HitListe]\nName1=Anna\nUnter\\Name2=Bert\n"_ba;
    }

    void liestWieQt()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(Initext(text).Gruppe(u"HitListe"_s), WieQt(text, u"HitListe"_s));
    }

    void schreibtWasQtZurueckliest_data()
    {
        QTest::addColumn<QVariant>("wert");
        // Differs from `wert` where the type is lost: the file keeps plain text, so 7 comes back
        // as "7".
        QTest::addColumn<QVariant>("gelesen");
        QByteArray alleBytes;
        // The counter is an int because an 8-bit one could never reach 256.
        for (int byte = 0; byte < 256; ++byte)
            alleBytes += static_cast<char>(byte);
        // The literal is split after \x01 and \x7f because a hexadecimal escape in C++ takes in
        // every hexadecimal digit that follows. The digits stand there on purpose: the written
        // escapes must not swallow them either.
        const QString steuerzeichen = u"a\x01" "1\tb\nc\rd\\e\"f\x7f" "7"_s + QChar(0) + u"0 ;,= "_s;
        QTest::newRow("text") << QVariant(u"Anna"_s) << QVariant(u"Anna"_s);
        QTest::newRow("separators and spaces") << QVariant(u" Müller, Hans; =x "_s) << QVariant(u" Müller, Hans; =x "_s);
        QTest::newRow("control characters") << QVariant(steuerzeichen) << QVariant(steuerzeichen);
        QTest::newRow("a leading @") << QVariant(u"@Invalid()"_s) << QVariant(u"@Invalid()"_s);
        QTest::newRow("beyond the first plane") << QVariant(u"日本 🐍"_s) << QVariant(u"日本 🐍"_s);
        QTest::newRow("empty") << QVariant(QString()) << QVariant(QString());
        QTest::newRow("every byte") << QVariant(alleBytes) << QVariant(alleBytes);
        QTest::newRow("list") << QVariant(QStringList{u"a"_s, u"b,c"_s, u" d"_s}) << QVariant(QStringList{u"a"_s, u"b,c"_s, u" d"_s});
        QTest::newRow("number") << QVariant(7) << QVariant(u"7"_s);
        QTest::newRow("yes or no") << QVariant(true) << QVariant(u"true"_s);
    }

    void schreibtWasQtZurueckliest()
    {
        QFETCH(QVariant, wert);
        QFETCH(QVariant, gelesen);
        Initext text;
        text.SetzeGruppe(u"HitListe"_s, {{u"Wert"_s, wert}, {u"Ein Schlüssel"_s, u"x"_s}});
        const QVariantMap erwartet{{u"Wert"_s, gelesen}, {u"Ein Schlüssel"_s, u"x"_s}};
        // Qt reads the text first, so an error that Initext made alike in writing and reading
        // would still show.
        QCOMPARE(WieQt(text.Text(), u"HitListe"_s), erwartet);
        QCOMPARE(Initext(text.Text()).Gruppe(u"HitListe"_s), erwartet);
    }

    void aendertNurWasSichAendert_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QVariantMap>("werte");
        QTest::addColumn<QByteArray>("nachher");
        // Ends with a blank line, so a group added behind it needs no further one.
        const QByteArray andere = "; von Hand\n[Einstellungen]\nSound=@Variant(\\0\\0\\0\\x7f\\0kaputt)\n"
                                  "  Spielstaerke = Profi ;mit Kommentar\nunsinn\n\n"_ba;
        const QVariantMap liste{{u"Name1"_s, u"Anna"_s}, {u"Score1"_s, u"9"_s}};
        QTest::newRow("new file") << QByteArray() << liste << "[HitListe]\nName1=Anna\nScore1=9\n"_ba;
        QTest::newRow("group added after the others")
            << andere << liste << andere + "[HitListe]\nName1=Anna\nScore1=9\n"_ba;
        // Here the missing line break comes first, then a blank line to part the groups.
        QTest::newRow("after a last line without a break")
            << "[Einstellungen]\nSound=true"_ba << liste << "[Einstellungen]\nSound=true\n\n[HitListe]\nName1=Anna\nScore1=9\n"_ba;
        // Score1 is 9 already, so its line keeps its odd spaces; only Name1 is rewritten, and the
        // order of the lines stays.
        QTest::newRow("a changed key in its place, the unchanged as they were")
            << "[HitListe]\nScore1 = 9 \nName1=Bert\n\n"_ba + andere << liste
            << "[HitListe]\nScore1 = 9 \nName1=Anna\n\n"_ba + andere;
        // The new line goes below the comment but above the blank line that parts the groups.
        QTest::newRow("a new key after the group's last")
            << "[HitListe]\nName1=Anna\n; Ende\n\n[Andere]\nx=1\n"_ba << liste
            << "[HitListe]\nName1=Anna\n; Ende\nScore1=9\n\n[Andere]\nx=1\n"_ba;
        // A key given with an invalid QVariant keeps its line as it is, while one left out of the
        // map is removed, as the cleared groups below show.
        QTest::newRow("an undecodable value left alone stays")
            << "[HitListe]\nName1=@Variant(\\0kaputt)\nScore1=@Rect(1 2 3 4)\n"_ba
            << QVariantMap{{u"Name1"_s, QVariant()}, {u"Score1"_s, QVariant()}, {u"Name2"_s, u"Bert"_s}}
            << "[HitListe]\nName1=@Variant(\\0kaputt)\nScore1=@Rect(1 2 3 4)\nName2=Bert\n"_ba;
        QTest::newRow("a key twice: the later one changes, the earlier goes")
            << "[HitListe]\nName1=Bert\nName1=Cleo\nScore1=9\n"_ba << liste << "[HitListe]\nName1=Anna\nScore1=9\n"_ba;
        // The heading goes too, with one of the two blank lines around the group, so one still
        // parts the neighbours.
        QTest::newRow("the whole group cleared")
            << "[Andere]\nx=1\n\n[HitListe]\nName1=Anna\nScore1=9\n\n[Noch]\ny=2\n"_ba << QVariantMap()
            << "[Andere]\nx=1\n\n[Noch]\ny=2\n"_ba;
        QTest::newRow("cleared, its comment stays")
            << "[HitListe]\n; Kommentar\nName1=Anna\n"_ba << QVariantMap() << "[HitListe]\n; Kommentar\n"_ba;
        // Unter\x belongs to the subgroup, so its absence from the map does not remove it, and
        // Score1 is added after it.
        QTest::newRow("subgroup kept") << "[HitListe]\nName1=Bert\nUnter\\x=1\n"_ba << liste
                                       << "[HitListe]\nName1=Anna\nUnter\\x=1\nScore1=9\n"_ba;
    }

    void aendertNurWasSichAendert()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QVariantMap, werte);
        QFETCH(QByteArray, nachher);
        Initext text(vorher);
        text.SetzeGruppe(u"HitListe"_s, werte);
        QCOMPARE(text.Text(), nachher);
    }
};

QTEST_GUILESS_MAIN(TestInitext)
#include "test_initext.moc"
