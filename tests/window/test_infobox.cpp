// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Infobox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

using namespace wuxo;

// Opens the info box with a made-up icon, gathers what its labels show in one pass, then clicks OK
// and checks that the dialog closes as accepted.
class TestInfobox : public QObject {
    Q_OBJECT

private slots:
    void ZeigtTitelAutorSymbolVersionLizenzUndQuelleUndSchliesstMitOk()
    {
        // A filled pixmap gives the box a non-null icon, so a label with a picture can be told
        // from the text labels, whose pixmap is null.
        QPixmap kopf(32, 32);
        kopf.fill(Qt::darkGreen);
        Infobox box(QStringLiteral("Wuxo"), QIcon(kopf));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QStringList texte;
        bool symbolGezeigt = false;
        bool quelleVerlinkt = false;
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            texte << label->text();
            symbolGezeigt |= !label->pixmap().isNull();
            // The licence promises the source: a link the desktop opens.
            quelleVerlinkt |= label->text().contains("<a href=\"https://github.com/wuxo/wuxo\">") &&
                              label->openExternalLinks();
        }
        // The list's contains compares whole entries: each of these must be the entire text of one
        // label.
        for (const char* text : {"Wuxo", "Developed for 32 Bit by: Quendral", "Version " WUXO_VERSION})
            QVERIFY2(texte.contains(text), qPrintable(texte.join(" | ")));
        // Joined into one string, the texts are searched for a part, so the licence names may
        // stand inside longer labels.
        for (const char* lizenz : {"GNU General Public License, Version 3 oder neuer", "CC BY-SA 4.0"})
            QVERIFY2(texte.join(" | ").contains(lizenz), qPrintable(texte.join(" | ")));
        QVERIFY(symbolGezeigt);
        QVERIFY2(quelleVerlinkt, qPrintable(texte.join(" | ")));

        QTest::mouseClick(box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Closing by Escape would hide the box too, but with Rejected as its result.
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestInfobox)
#include "test_infobox.moc"
