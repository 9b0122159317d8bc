// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time painter for the game's pictures.
//
//   wuxo_bildgenerator hintergrund <width>x<height> <out.bmp>
//       paints the jungle background in 256 colours; the scene is laid out
//       at 640 x 480, and every other size paints it stretched, only finer;
//   wuxo_bildgenerator symbole <kopf.svg> <icon root> <size>...
//       renders the head as <icon root>/<N>x<N>/apps/wuxo.png per size.
//
// The background lies behind the board, so it is kept light and hazy: the
// tiles, which are saturated and outlined in dark, must stand out on it.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// The scene is laid out on this grid; a factor enlarges all of it.
constexpr int Breite = 640;
constexpr int Hoehe = 480;

// A xorshift generator of our own: the picture must come out the same on
// every platform and standard library.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand(saat ? saat : 1) {}

    std::uint64_t roh()
    {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    }

    // Uniform in [von, bis).
    double zahl(double von, double bis)
    {
        return von + (bis - von) * static_cast<double>(roh() >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    std::uint64_t zustand;
};

// A ridge line made of a few sine waves, for hills that look irregular but
// stay smooth.
double huegel(double x, double grundhoehe, double amplitude, double phase)
{
    return grundhoehe
        - amplitude * (0.55 * std::sin(x / 97.0 + phase)
                       + 0.30 * std::sin(x / 41.0 + 2.1 * phase)
                       + 0.15 * std::sin(x / 17.0 + 3.7 * phase));
}

void maleHuegel(QPainter& p, double grundhoehe, double amplitude, double phase,
                const QColor& oben, const QColor& unten)
{
    QPainterPath pfad;
    pfad.moveTo(0, Hoehe);
    for (int x = 0; x <= Breite; x += 4)
        pfad.lineTo(x, huegel(x, grundhoehe, amplitude, phase));
    pfad.lineTo(Breite, Hoehe);
    pfad.closeSubpath();
    QLinearGradient verlauf(0, grundhoehe - amplitude, 0, grundhoehe + 120);
    verlauf.setColorAt(0, oben);
    verlauf.setColorAt(1, unten);
    p.fillPath(pfad, verlauf);
}

void maleHimmel(QPainter& p)
{
    QLinearGradient himmel(0, 0, 0, 280);
    himmel.setColorAt(0.0, QColor(236, 232, 178));
    himmel.setColorAt(0.6, QColor(244, 238, 196));
    himmel.setColorAt(1.0, QColor(236, 236, 200));
    p.fillRect(0, 0, Breite, Hoehe, himmel);

    QRadialGradient sonne(QPointF(470, 70), 150);
    sonne.setColorAt(0.0, QColor(255, 250, 215));
    sonne.setColorAt(0.18, QColor(255, 246, 200, 230));
    sonne.setColorAt(1.0, QColor(255, 246, 200, 0));
    p.fillRect(0, 0, Breite, 300, sonne);
}

// Where the temple stands; the plants that overgrow it need the same shape.
namespace tempel {
constexpr double mitte = 400;
constexpr double basis = 318;
constexpr int stufen = 5;
constexpr double stufenHoehe = 26;
constexpr double basisBreite = 270;
constexpr double schrumpf = 44; // per tier, both sides together

// Half the width of the tier at height y, as if the tiers were a smooth slope.
constexpr double halbeBreite(double y)
{
    return (basisBreite - (basis - y) / stufenHoehe * schrumpf) / 2;
}
} // namespace tempel

// A stepped temple ruin: tiers of stone courses with staggered joints, a
// stair up the front, a small shrine on top and gaps where stones fell out.
void maleTempel(QPainter& p, Zufall& zufall)
{
    using namespace tempel;
    const double steinHoehe = stufenHoehe / 2;

    const QColor licht(214, 196, 138);
    const QColor schatten(176, 158, 108);
    const QColor fuge(150, 134, 92);

    for (int s = 0; s < stufen; ++s) {
        const double unten = basis - s * stufenHoehe;
        const double oben = unten - stufenHoehe;
        const double halb = (basisBreite - s * schrumpf) / 2;
        const double links = mitte - halb;
        const double rechts = mitte + halb;

        QLinearGradient flaeche(links, 0, rechts, 0);
        flaeche.setColorAt(0.0, licht.darker(104));
        flaeche.setColorAt(0.55, licht);
        flaeche.setColorAt(1.0, schatten);
        p.fillRect(QRectF(links, oben, rechts - links, stufenHoehe), flaeche);

        // The ledge of each tier catches the light.
        p.fillRect(QRectF(links, oben, rechts - links, 2.5), licht.lighter(108));

        p.setPen(QPen(fuge, 1));
        for (int reihe = 0; reihe < 2; ++reihe) {
            const double y = oben + reihe * steinHoehe;
            p.drawLine(QPointF(links, y + steinHoehe), QPointF(rechts, y + steinHoehe));
            const double versatz = (reihe + s) % 2 ? 11 : 0;
            for (double x = links + versatz + zufall.zahl(14, 20); x < rechts - 4; x += zufall.zahl(18, 28))
                p.drawLine(QPointF(x, y + 1), QPointF(x, y + steinHoehe - 1));
        }

        // Fallen stones leave darker hollows.
        for (int luecke = 0; luecke < 3; ++luecke) {
            const double x = zufall.zahl(links + 4, rechts - 26);
            const double y = oben + (zufall.roh() % 2) * steinHoehe;
            if (std::abs(x + 10 - mitte) < 30)
                continue; // keep the stair whole
            p.fillRect(QRectF(x, y + 1, zufall.zahl(12, 22), steinHoehe - 1), QColor(158, 140, 96));
        }
    }

    // The stair: a lighter band up the middle with a step line per course.
    const double treppeOben = basis - stufen * stufenHoehe;
    QPainterPath treppe;
    treppe.moveTo(mitte - 30, basis);
    treppe.lineTo(mitte - 16, treppeOben);
    treppe.lineTo(mitte + 16, treppeOben);
    treppe.lineTo(mitte + 30, basis);
    treppe.closeSubpath();
    p.fillPath(treppe, QColor(224, 208, 152));
    p.setPen(QPen(fuge, 1));
    for (double y = treppeOben + 5; y < basis; y += 5) {
        const double anteil = (y - treppeOben) / (basis - treppeOben);
        const double halb = 16 + 14 * anteil;
        p.drawLine(QPointF(mitte - halb, y), QPointF(mitte + halb, y));
    }

    // The shrine on top, with a dark doorway and a broken roof corner.
    const double schreinUnten = treppeOben;
    QPainterPath schrein;
    schrein.moveTo(mitte - 34, schreinUnten);
    schrein.lineTo(mitte - 34, schreinUnten - 34);
    schrein.lineTo(mitte + 18, schreinUnten - 34);
    schrein.lineTo(mitte + 26, schreinUnten - 28);
    schrein.lineTo(mitte + 34, schreinUnten - 26);
    schrein.lineTo(mitte + 34, schreinUnten);
    schrein.closeSubpath();
    QLinearGradient schreinFlaeche(mitte - 34, 0, mitte + 34, 0);
    schreinFlaeche.setColorAt(0, licht);
    schreinFlaeche.setColorAt(1, schatten);
    p.fillPath(schrein, schreinFlaeche);
    p.fillRect(QRectF(mitte - 38, schreinUnten - 40, 58, 6), licht.lighter(104));
    QPainterPath tuer;
    tuer.moveTo(mitte - 9, schreinUnten);
    tuer.lineTo(mitte - 9, schreinUnten - 18);
    tuer.quadTo(mitte, schreinUnten - 27, mitte + 9, schreinUnten - 18);
    tuer.lineTo(mitte + 9, schreinUnten);
    tuer.closeSubpath();
    p.fillPath(tuer, QColor(120, 108, 76));
}

// Vines and moss clumps that the jungle has grown over the ruin.
void maleBewuchs(QPainter& p, Zufall& zufall)
{
    for (int i = 0; i < 45; ++i) {
        const double y = zufall.zahl(tempel::basis - tempel::stufen * tempel::stufenHoehe, tempel::basis);
        const double halb = tempel::halbeBreite(y);
        const double x = zufall.zahl(tempel::mitte - halb, tempel::mitte + halb);
        const double r = zufall.zahl(2, 5);
        p.setBrush(QColor(128, 154, 84, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, y), r * 1.6, r);
        p.drawEllipse(QPointF(x + r, y - r * 0.6), r, r * 0.7);
    }
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const double y = zufall.zahl(212, 250);
        const double halb = tempel::halbeBreite(y) - 8;
        const double x = zufall.zahl(tempel::mitte - halb, tempel::mitte + halb);
        QPainterPath ranke;
        ranke.moveTo(x, y);
        ranke.cubicTo(x + zufall.zahl(-12, 12), y + 25, x + zufall.zahl(-12, 12), y + 50,
                      x + zufall.zahl(-8, 8), y + zufall.zahl(55, 85));
        p.setPen(QPen(QColor(120, 146, 78), 1.6));
        p.drawPath(ranke);
    }
}

QPointF bezier(const QPointF& a, const QPointF& b, const QPointF& c, double t)
{
    const double u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

// One frond: a drooping midrib with leaflets on both sides that shorten
// towards the tip.
void maleWedel(QPainter& p, const QPointF& krone, double winkel, double laenge,
               double haengen, const QColor& farbe)
{
    const QPointF richtung(std::cos(winkel), std::sin(winkel));
    const QPointF ende = krone + laenge * richtung + QPointF(0, haengen);
    const QPointF kontroll = krone + 0.55 * laenge * richtung - QPointF(0, 0.25 * laenge);

    p.setPen(QPen(farbe.darker(130), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rippe;
    rippe.moveTo(krone);
    rippe.quadTo(kontroll, ende);
    p.drawPath(rippe);

    const int blaetter = 18;
    for (int i = 1; i < blaetter; ++i) {
        const double t = static_cast<double>(i) / blaetter;
        const QPointF punkt = bezier(krone, kontroll, ende, t);
        const QPointF weiter = bezier(krone, kontroll, ende, std::min(1.0, t + 0.02));
        QPointF tangente = weiter - punkt;
        const double l = std::hypot(tangente.x(), tangente.y());
        if (l < 1e-6)
            continue;
        tangente /= l;
        const QPointF normale(-tangente.y(), tangente.x());
        const double blattLaenge = 0.32 * laenge * std::sin(std::numbers::pi * (0.15 + 0.85 * t)) + 3;
        for (int seite : {-1, 1}) {
            // Leaflets sweep back and hang down a little.
            const QPointF spitze = punkt + blattLaenge * (seite * 0.85 * normale + 0.45 * tangente)
                + QPointF(0, 0.35 * blattLaenge);
            QPainterPath blatt;
            blatt.moveTo(punkt);
            blatt.quadTo(punkt + 0.5 * (spitze - punkt) + 2.5 * tangente, spitze);
            p.setPen(QPen(i % 2 ? farbe : farbe.lighter(112), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(blatt);
        }
    }
}

// A palm: a curved, tapering trunk with growth rings and a crown of fronds.
void malePalme(QPainter& p, Zufall& zufall, const QPointF& fuss, const QPointF& biegung,
               const QPointF& krone, double dicke, double wedelLaenge)
{
    const int abschnitte = 40;
    for (int i = 0; i < abschnitte; ++i) {
        const double t0 = static_cast<double>(i) / abschnitte;
        const double t1 = static_cast<double>(i + 1) / abschnitte;
        const QPointF a = bezier(fuss, biegung, krone, t0);
        const QPointF b = bezier(fuss, biegung, krone, t1);
        const double breite = dicke * (1.0 - 0.45 * t0);
        const QColor rinde = i % 3 == 0 ? QColor(150, 124, 82) : QColor(176, 150, 104);
        p.setPen(QPen(rinde, breite, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        // The lit side of the trunk.
        p.setPen(QPen(QColor(200, 178, 128), breite * 0.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a - QPointF(breite * 0.22, 0), b - QPointF(breite * 0.22, 0));
    }

    const QColor dunkel(84, 128, 58);
    const QColor hell(112, 156, 72);
    const int wedel = 9;
    for (int i = 0; i < wedel; ++i) {
        const double winkel = std::numbers::pi * (1.08 + 0.84 * i / (wedel - 1)) + zufall.zahl(-0.12, 0.12);
        // Fronds to the sides droop more than those pointing upwards.
        const double seitlich = std::abs(std::cos(winkel));
        const double haengen = wedelLaenge * (0.25 + 0.55 * seitlich);
        maleWedel(p, krone, winkel, wedelLaenge * zufall.zahl(0.8, 1.05), haengen, i % 2 ? dunkel : hell);
    }
    for (int i = 0; i < 3; ++i) {
        const double winkel = std::numbers::pi * zufall.zahl(0.25, 0.75);
        maleWedel(p, krone, winkel, wedelLaenge * 0.6, wedelLaenge * 0.3, dunkel);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 98, 62));
    p.drawEllipse(krone, dicke * 0.5, dicke * 0.4);
}

// The far jungle: a hazy band of round tree crowns with a few palm tops
// poking out, laid along a ridge.
void maleWaldsaum(QPainter& p, Zufall& zufall, double grundhoehe, double amplitude, double phase,
                  const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    for (double x = -10; x < Breite + 10; x += zufall.zahl(7, 13)) {
        const double y = huegel(x, grundhoehe, amplitude, phase);
        const double r = zufall.zahl(7, 13);
        p.setBrush(zufall.zahl(0, 1) < 0.5 ? farbe : farbe.darker(106));
        p.drawEllipse(QPointF(x, y - r * 0.3), r, r * 0.75);
    }
    p.setPen(QPen(farbe.darker(112), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const double x = zufall.zahl(0, Breite);
        const double fuss = huegel(x, grundhoehe, amplitude, phase);
        const QPointF krone(x + zufall.zahl(-4, 4), fuss - zufall.zahl(22, 34));
        p.drawLine(QPointF(x, fuss), krone);
        for (int w = 0; w < 6; ++w) {
            const double winkel = std::numbers::pi * (1.0 + w / 5.0);
            const QPointF spitze = krone + QPointF(9 * std::cos(winkel), 5 * std::sin(winkel) + 4);
            QPainterPath wedel;
            wedel.moveTo(krone);
            wedel.quadTo(krone + QPointF(5 * std::cos(winkel), -3), spitze);
            p.drawPath(wedel);
        }
    }
}

// Short strokes in the colour already underneath, slightly varied: large
// areas read as painted with a brush rather than as flat gradients.
void malePinselstriche(QPainter& p, const QImage& vorlage, Zufall& zufall)
{
    const double waagerecht = static_cast<double>(vorlage.width()) / Breite;
    const double senkrecht = static_cast<double>(vorlage.height()) / Hoehe;
    for (int i = 0; i < 9000; ++i) {
        const QPointF punkt(zufall.zahl(0, Breite), zufall.zahl(0, Hoehe));
        // Truncated, not rounded: a point just short of the right or bottom
        // edge must not fetch a colour from outside the picture.
        QColor farbe = vorlage.pixelColor(static_cast<int>(punkt.x() * waagerecht), static_cast<int>(punkt.y() * senkrecht));
        const int d = static_cast<int>(zufall.zahl(-9, 9));
        farbe.setRgb(std::clamp(farbe.red() + d, 0, 255), std::clamp(farbe.green() + d, 0, 255),
                     std::clamp(farbe.blue() + d / 2, 0, 255), 90);
        const double winkel = zufall.zahl(-0.5, 0.2);
        const double laenge = zufall.zahl(5, 11);
        p.setPen(QPen(farbe, zufall.zahl(1.5, 3), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(punkt, punkt + laenge * QPointF(std::cos(winkel), std::sin(winkel)));
    }
}

// Round-leaved bushes along the foreground, made of overlapping blobs that
// are lighter on top.
void maleBuesche(QPainter& p, Zufall& zufall, double grundlinie, int anzahl,
                 const QColor& farbe, double groesse)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < anzahl; ++i) {
        const double x = zufall.zahl(-20, Breite + 20);
        const double y = grundlinie + zufall.zahl(-10, 18);
        const double r = groesse * zufall.zahl(0.6, 1.2);
        for (int blatt = 0; blatt < 7; ++blatt) {
            const double dx = zufall.zahl(-r, r);
            const double dy = zufall.zahl(-r * 0.6, r * 0.3);
            const double rr = r * zufall.zahl(0.45, 0.75);
            QRadialGradient licht(QPointF(x + dx - rr * 0.3, y + dy - rr * 0.4), rr * 1.3);
            licht.setColorAt(0, farbe.lighter(118));
            licht.setColorAt(1, farbe);
            p.setBrush(licht);
            p.drawEllipse(QPointF(x + dx, y + dy), rr, rr * 0.8);
        }
    }
}

// Fern fronds rising out of the undergrowth.
void maleFarne(QPainter& p, Zufall& zufall, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        const QPointF fuss(zufall.zahl(0, Breite), Hoehe + 8);
        const double winkel = std::numbers::pi * zufall.zahl(1.25, 1.75);
        maleWedel(p, fuss, winkel, zufall.zahl(50, 80), zufall.zahl(10, 30), QColor(96, 138, 66));
    }
}

// Soft grain over everything, so that large areas read as painted rather
// than as flat gradients.
void koerne(QImage& bild, Zufall& zufall)
{
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int d = static_cast<int>(zufall.zahl(-5, 5));
            const QRgb c = zeile[x];
            zeile[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

// Pulls every colour a little towards a pale haze, so that the busy parts
// (fronds, stones) never compete with the tiles on the board.
void daempfe(QImage& bild)
{
    const QColor dunst(226, 222, 180);
    constexpr double anteil = 0.28;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x];
            auto mische = [](int a, int b) { return static_cast<int>(std::lround(a + anteil * (b - a))); };
            zeile[x] = qRgb(mische(qRed(c), dunst.red()), mische(qGreen(c), dunst.green()),
                            mische(qBlue(c), dunst.blue()));
        }
    }
}

// Median cut: splits the picture's colours into 256 boxes of about equal
// population and takes each box's mean, which suits a picture of a few hues
// in many shades far better than a fixed colour cube.
QList<QRgb> palette256(const QImage& bild)
{
    std::vector<QRgb> farben;
    farben.reserve(static_cast<std::size_t>(bild.width()) * bild.height());
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        farben.insert(farben.end(), zeile, zeile + bild.width());
    }

    auto kanal = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    // Each box knows the spread of its channels, worked out once when it is
    // made: a picture of millions of pixels is split 255 times.
    struct Kiste {
        std::size_t von;
        std::size_t bis;
        std::array<int, 3> spannen;
    };
    auto kiste = [&](std::size_t von, std::size_t bis) {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        for (std::size_t i = von; i < bis; ++i) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], kanal(farben[i], k));
                hi[k] = std::max(hi[k], kanal(farben[i], k));
            }
        }
        return Kiste{von, bis, {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}};
    };

    std::vector<Kiste> kisten{kiste(0, farben.size())};
    while (kisten.size() < 256) {
        // Split the box whose widest channel spread, weighted by population,
        // is largest.
        std::size_t beste = 0;
        double besterWert = -1;
        int besterKanal = 0;
        for (std::size_t i = 0; i < kisten.size(); ++i) {
            if (kisten[i].bis - kisten[i].von < 2)
                continue;
            for (int k = 0; k < 3; ++k) {
                const double wert = kisten[i].spannen[k] * std::sqrt(static_cast<double>(kisten[i].bis - kisten[i].von));
                if (wert > besterWert) {
                    besterWert = wert;
                    beste = i;
                    besterKanal = k;
                }
            }
        }
        if (besterWert <= 0)
            break;
        const auto [von, bis, spannen] = kisten[beste];
        const auto mitte = von + (bis - von) / 2;
        std::nth_element(farben.begin() + von, farben.begin() + mitte, farben.begin() + bis,
                         [&](QRgb a, QRgb b) { return kanal(a, besterKanal) < kanal(b, besterKanal); });
        kisten[beste] = kiste(von, mitte);
        kisten.push_back(kiste(mitte, bis));
    }

    QList<QRgb> palette;
    for (const auto& [von, bis, spannen] : kisten) {
        std::array<double, 3> summe{};
        for (std::size_t i = von; i < bis; ++i)
            for (int k = 0; k < 3; ++k)
                summe[k] += kanal(farben[i], k);
        const double n = static_cast<double>(bis - von);
        palette.append(qRgb(static_cast<int>(std::lround(summe[0] / n)), static_cast<int>(std::lround(summe[1] / n)),
                            static_cast<int>(std::lround(summe[2] / n))));
    }
    return palette;
}

QImage hintergrund(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    const double waagerecht = static_cast<double>(groesse.width()) / Breite;
    const double senkrecht = static_cast<double>(groesse.height()) / Hoehe;
    Zufall zufall(0x5EED'0F'4A'16'1E);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(waagerecht, senkrecht);
        maleHimmel(p);
        maleHuegel(p, 236, 22, 0.4, QColor(196, 206, 160), QColor(206, 212, 168));
        maleWaldsaum(p, zufall, 246, 22, 0.4, QColor(172, 190, 138));
        maleHuegel(p, 268, 18, 2.3, QColor(170, 188, 128), QColor(188, 198, 140));
        maleWaldsaum(p, zufall, 282, 18, 2.3, QColor(146, 170, 106));
        maleTempel(p, zufall);
        maleBewuchs(p, zufall);
        maleHuegel(p, 330, 14, 4.1, QColor(150, 176, 100), QColor(132, 160, 86));
        maleBuesche(p, zufall, 336, 26, QColor(128, 158, 84), 16);
        malePalme(p, zufall, {250, 410}, {262, 320}, {232, 236}, 9, 62);
        malePalme(p, zufall, {80, 490}, {70, 300}, {150, 150}, 16, 100);
        malePalme(p, zufall, {600, 490}, {610, 330}, {540, 190}, 14, 90);
        maleHuegel(p, 420, 10, 5.3, QColor(124, 154, 78), QColor(110, 140, 70));
        maleBuesche(p, zufall, 440, 30, QColor(106, 140, 66), 24);
        maleFarne(p, zufall, 10);
    }
    {
        const QImage vorlage = bild.copy();
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(waagerecht, senkrecht);
        malePinselstriche(p, vorlage, zufall);
    }
    koerne(bild, zufall);
    daempfe(bild);
    return bild.convertToFormat(QImage::Format_Indexed8, palette256(bild));
}

int schreibeHintergrund(const QString& groessenText, const QString& ziel)
{
    const QStringList teile = groessenText.split(u'x');
    const QSize groesse = teile.size() == 2 ? QSize(teile[0].toInt(), teile[1].toInt()) : QSize();
    if (groesse.isEmpty()) {
        std::fprintf(stderr, "Invalid picture size %s\n", qPrintable(groessenText));
        return 1;
    }
    if (!hintergrund(groesse).save(ziel, "BMP")) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(ziel));
        return 1;
    }
    return 0;
}

int schreibeSymbole(const QString& kopfDatei, const QString& wurzel, const QStringList& groessen)
{
    QSvgRenderer kopf(kopfDatei);
    if (!kopf.isValid()) {
        std::fprintf(stderr, "Could not read %s\n", qPrintable(kopfDatei));
        return 1;
    }
    for (const QString& text : groessen) {
        const int groesse = text.toInt();
        if (groesse <= 0) {
            std::fprintf(stderr, "Invalid icon size %s\n", qPrintable(text));
            return 1;
        }
        QImage symbol(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        symbol.fill(Qt::transparent);
        QPainter p(&symbol);
        kopf.render(&p, QRectF(0, 0, groesse, groesse));
        p.end();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(wurzel).arg(groesse);
        if (!QDir().mkpath(ordner) || !symbol.save(ordner + QStringLiteral("/wuxo.png"), "PNG")) {
            std::fprintf(stderr, "Could not write the icon in %s\n", qPrintable(ordner));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    if (argumente.size() == 3 && argumente[0] == QStringLiteral("hintergrund"))
        return schreibeHintergrund(argumente[1], argumente[2]);
    if (argumente.size() >= 4 && argumente[0] == QStringLiteral("symbole"))
        return schreibeSymbole(argumente[1], argumente[2], argumente.mid(3));
    std::fprintf(stderr,
                 "Usage: %s hintergrund <width>x<height> <target.bmp>\n"
                 "       %s symbole <head.svg> <icon folder> <size>...\n",
                 argv[0], argv[0]);
    return 2;
}
