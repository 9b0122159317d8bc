// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Sprache.h"

#include <QTest>

using namespace wuxo;

// Checks the choice of language as a plain mapping from list to language. Each data row hands an
// ordered wish list straight to SpracheFuer and names the expected answer, so the desktop settings
// of the test machine play no part. The metatype declaration lets the enum travel through a QTest
// column.
Q_DECLARE_METATYPE(wuxo::Sprache)

class TestSprache : public QObject {
    Q_OBJECT

private slots:
    // The desktop's preferred languages as Qt reads them from LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG, and the language the game then speaks.
    void SprichtDieErsteEigeneSpracheSonstEnglisch_data()
    {
        QTest::addColumn<QStringList>("wunsch");
        QTest::addColumn<Sprache>("sprache");

        QTest::newRow("German, Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << Sprache::Deutsch;
        QTest::newRow("German, Austria") << QStringList{"de-AT", "de-Latn-AT"} << Sprache::Deutsch;
        // gsw is a language code of its own, so it does not count as a form of de.
        QTest::newRow("Swiss German") << QStringList{"gsw-CH"} << Sprache::Englisch;
        QTest::newRow("English, US") << QStringList{"en-US", "en-Latn-US", "en"} << Sprache::Englisch;
        QTest::newRow("English, UK") << QStringList{"en-GB"} << Sprache::Englisch;
        QTest::newRow("French") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << Sprache::Englisch;
        QTest::newRow("Spanish") << QStringList{"es-ES"} << Sprache::Englisch;
        // C and POSIX name no spoken language and are treated like the empty list below: German,
        // not the English that French gets.
        QTest::newRow("C") << QStringList{"C"} << Sprache::Deutsch;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << Sprache::Deutsch;
        QTest::newRow("nothing set") << QStringList{} << Sprache::Deutsch;
        QTest::newRow("French, then German") << QStringList{"fr", "fr-FR", "de", "de-DE"} << Sprache::Deutsch;
        // The order decides: fr is skipped, en comes before de.
        QTest::newRow("French, then English, then German") << QStringList{"fr", "en", "de"} << Sprache::Englisch;
        QTest::newRow("German, then English") << QStringList{"de", "en"} << Sprache::Deutsch;
    }
    void SprichtDieErsteEigeneSpracheSonstEnglisch()
    {
        QFETCH(QStringList, wunsch);
        QFETCH(Sprache, sprache);
        QCOMPARE(SpracheFuer(wunsch), sprache);
    }
};

QTEST_GUILESS_MAIN(TestSprache)
#include "test_sprache.moc"
