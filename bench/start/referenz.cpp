// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up time and memory: the least a Qt
// widgets program of the same shape does, a main window with a menu of a
// dozen items and a picture stretched over its client area, as large as the
// game's first window with nothing remembered: painting and showing cost by
// the pixel, so a smaller window would flatter the yardstick.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

// Made here rather than loaded, so the comparison counts no file or decoder.
QImage Verlauf()
{
    QImage bild(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb(x * 255 / (bild.width() - 1), y * 255 / (bild.height() - 1), 128);
    }
    return bild;
}

class Bildflaeche : public QWidget {
public:
    explicit Bildflaeche(QWidget* eltern) : QWidget(eltern), bild(Verlauf()) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(rect(), bild);
    }

private:
    QImage bild;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Referenz");
    // Two thirds of the screen's height, in the shape of the game's board.
    const int hoehe = fenster.screen()->availableGeometry().height() * 2 / 3;
    fenster.resize(hoehe * 481 / 366, hoehe);
    fenster.setCentralWidget(new Bildflaeche(&fenster));

    QMenu* datei = fenster.menuBar()->addMenu("&Datei");
    datei->addAction("&Neu", QKeySequence(Qt::Key_F2));
    datei->addAction("&Pause", QKeySequence(Qt::Key_F3));
    datei->addSeparator();
    datei->addAction("&Liste");
    datei->addAction("&Ton")->setCheckable(true);
    QMenu* stufe = datei->addMenu("&Stufe");
    for (const char* name : {"&Leicht", "&Mittel", "&Schwer"})
        stufe->addAction(name)->setCheckable(true);
    datei->addSeparator();
    datei->addAction("&Beenden", QKeySequence(Qt::Key_F4), &anwendung, &QApplication::quit);
    QMenu* hilfe = fenster.menuBar()->addMenu("&?");
    hilfe->addAction("&Hilfe", QKeySequence(Qt::Key_F1));
    hilfe->addAction("&Info");

    fenster.show();
    return anwendung.exec();
}
