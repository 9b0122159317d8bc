// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object as the last edge for exceptions: a fault
// in any widget's handler or in a slot that an event sets off is reported
// once, and the program goes on delivering events.
#include "window/Anwendung.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

using namespace wuxo;

namespace {

QStringList meldungen;

void Sammle(QtMsgType, const QMessageLogContext&, const QString& text) { meldungen << text; }

class WerfendesWidget : public QWidget {
public:
    int gemalt = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++gemalt;
        throw std::runtime_error("Malfehler");
    }
};

} // namespace

class TestAnwendung : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        meldungen.clear();
        qInstallMessageHandler(Sammle);
    }

    void cleanup() { qInstallMessageHandler(nullptr); }

    void WerfenderHandlerWirdEinmalGemeldet()
    {
        WerfendesWidget widget;
        widget.resize(60, 40);
        widget.show();
        QTRY_VERIFY(widget.gemalt >= 1);
        widget.repaint();
        widget.repaint();
        QVERIFY(widget.gemalt >= 3);
        QCOMPARE(meldungen.filter(QStringLiteral("Malfehler")).size(), 1);
    }

    void NachEinemWerfendenSlotLaufenDieEreignisseWeiter()
    {
        bool weiter = false;
        QTimer::singleShot(0, this, [] { throw std::logic_error("Slotfehler"); });
        QTimer::singleShot(0, this, [&weiter] { weiter = true; });
        QTRY_VERIFY(weiter);
        QCOMPARE(meldungen.filter(QStringLiteral("Slotfehler")).size(), 1);
    }
};

int main(int argc, char* argv[])
{
    Anwendung anwendung(argc, argv);
    TestAnwendung test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_anwendung.moc"
