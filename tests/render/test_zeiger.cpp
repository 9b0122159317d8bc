// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy pointer on Qt's own override-cursor stack: shown only once one of
// the program's windows has the focus, and never left behind, however the
// calls nest and however the focus comes and goes between them.
#include "render/Zeiger.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace wuxo;

class TestZeiger : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenster;

    static QString Zeiger()
    {
        const QCursor* zeiger = QGuiApplication::overrideCursor();
        return !zeiger ? "-" : zeiger->shape() == Qt::WaitCursor ? "W" : "?";
    }

private slots:
    void cleanup()
    {
        fenster.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Steps: S busy pointer, D default pointer, F a window gets the focus,
    // f it loses it; each followed by the pointer expected then: "-" the
    // program sets none, "W" busy.
    void paareHinterlassenNichts_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::newRow("before any focus nothing is set") << "S:- S:- D:- D:-";
        QTest::newRow("nested pairs with the focus") << "F:- S:W S:W D:W D:-";
        QTest::newRow("focus arrives inside a pair") << "S:- F:- S:W D:- D:-";
        QTest::newRow("focus leaves inside a pair") << "F:- S:W f:W S:W D:W D:-";
        QTest::newRow("one call too many") << "F:- S:W D:- D:-";
    }

    void paareHinterlassenNichts()
    {
        QFETCH(QString, schritte);
        for (const QString& schritt : schritte.split(u' ')) {
            switch (schritt.at(0).toLatin1()) {
            case 'S': ZeigeSanduhr(); break;
            case 'D': ZeigeStandardzeiger(); break;
            case 'F':
                fenster = std::make_unique<QWidget>();
                fenster->show();
                fenster->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
                break;
            case 'f':
                fenster.reset();
                QVERIFY(!QGuiApplication::focusWindow());
                break;
            }
            QCOMPARE(Zeiger(), schritt.mid(2));
        }
    }
};

QTEST_MAIN(TestZeiger)
#include "test_zeiger.moc"
