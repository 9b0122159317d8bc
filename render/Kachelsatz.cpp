// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Kachelsatz.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace wuxo {

namespace {

// The five drawings in the order of `Kachel`, each read once for all boards
// and the program's icon: reading one costs as much as drawing it.
std::array<QSvgRenderer, 5>& Vorlagen()
{
    static std::array<QSvgRenderer, 5> vorlagen{
        QSvgRenderer(QStringLiteral(":/wuxo/kopf.svg")), QSvgRenderer(QStringLiteral(":/wuxo/koerper.svg")),
        QSvgRenderer(QStringLiteral(":/wuxo/schwanz.svg")), QSvgRenderer(QStringLiteral(":/wuxo/futter.svg")),
        QSvgRenderer(QStringLiteral(":/wuxo/hindernis.svg"))};
    return vorlagen;
}

QSvgRenderer& Kopfzeichnung()
{
    return Vorlagen()[static_cast<std::size_t>(Kachel::Kopf)];
}

class Kopfsymbol : public QIconEngine {
public:
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode, QIcon::State) override
    {
        Kopfzeichnung().render(maler, rechteck);
    }

    // The window system is handed every size below at once, for every
    // window: the head is drawn once at the largest and shrunk for the
    // others, which at these sizes looks the same and costs a fraction of
    // drawing each. A larger size is drawn for itself.
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        if (groesse.width() > Vorlagenmass || groesse.height() > Vorlagenmass)
            return QPixmap::fromImage(Zeichne(Kopfzeichnung(), groesse));
        if (vorlage.isNull())
            vorlage = Zeichne(Kopfzeichnung(), QSize(Vorlagenmass, Vorlagenmass));
        if (vorlage.isNull() || groesse == vorlage.size())
            return QPixmap::fromImage(vorlage);
        return QPixmap::fromImage(vorlage.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // The sizes the window system is handed for title bars and task lists.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {Vorlagenmass, Vorlagenmass}};
    }

    bool isNull() override { return !Kopfzeichnung().isValid(); }

    QIconEngine* clone() const override { return new Kopfsymbol; }

private:
    static constexpr int Vorlagenmass = 64;
    QImage vorlage;
};

} // namespace

QImage Zeichne(QSvgRenderer& zeichnung, QSize groesse)
{
    if (!zeichnung.isValid())
        return {};
    // Premultiplied alpha is what the raster painter blends fastest.
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // Stretched to the size, whatever its shape, as a cell stretches a tile.
    zeichnung.render(&maler, QRectF(QPointF(0, 0), groesse));
    return bild;
}

QIcon Programmsymbol()
{
    return QIcon(new Kopfsymbol);
}

const QImage& Kachelsatz::Bild(Kachel kachel, QSize groesse)
{
    auto treffer = std::find_if(groessen.begin(), groessen.end(), [&](const Groesse& g) { return g.groesse == groesse; });
    if (treffer == groessen.end()) {
        groessen.push_back({groesse, {}, {}});
        treffer = std::prev(groessen.end());
    }
    const auto i = static_cast<std::size_t>(kachel);
    if (!treffer->gezeichnet[i]) {
        treffer->bilder[i] = Zeichne(Vorlagen()[i], groesse);
        treffer->gezeichnet[i] = true;
    }
    return treffer->bilder[i];
}

void Kachelsatz::BehalteGroessen(const std::vector<int>& breiten, const std::vector<int>& hoehen)
{
    std::erase_if(groessen, [&](const Groesse& g) {
        return std::find(breiten.begin(), breiten.end(), g.groesse.width()) == breiten.end()
            || std::find(hoehen.begin(), hoehen.end(), g.groesse.height()) == hoehen.end();
    });
}

} // namespace wuxo
