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

const QString KopfZeichnung = QStringLiteral(":/wuxo/kopf.svg");

class Kopfsymbol : public QIconEngine {
public:
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode, QIcon::State) override
    {
        kopf.render(maler, rechteck);
    }

    // The window system is handed every size below at once, for every
    // window: the head is drawn once at the largest and shrunk for the
    // others, which at these sizes looks the same and costs a fraction of
    // drawing each. A larger size is drawn for itself.
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        if (groesse.width() > Vorlagenmass || groesse.height() > Vorlagenmass)
            return QPixmap::fromImage(Zeichne(kopf, groesse));
        if (vorlage.isNull())
            vorlage = Zeichne(kopf, QSize(Vorlagenmass, Vorlagenmass));
        if (vorlage.isNull() || groesse == vorlage.size())
            return QPixmap::fromImage(vorlage);
        return QPixmap::fromImage(vorlage.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // The sizes the window system is handed for title bars and task lists.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {Vorlagenmass, Vorlagenmass}};
    }

    bool isNull() override { return !kopf.isValid(); }

    QIconEngine* clone() const override { return new Kopfsymbol; }

private:
    static constexpr int Vorlagenmass = 64;
    QSvgRenderer kopf{KopfZeichnung};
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

Kachelsatz::Kachelsatz()
    : vorlagen{QSvgRenderer(KopfZeichnung), QSvgRenderer(QStringLiteral(":/wuxo/koerper.svg")),
               QSvgRenderer(QStringLiteral(":/wuxo/schwanz.svg")), QSvgRenderer(QStringLiteral(":/wuxo/futter.svg")),
               QSvgRenderer(QStringLiteral(":/wuxo/hindernis.svg"))}
{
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
        treffer->bilder[i] = Zeichne(vorlagen[i], groesse);
        treffer->gezeichnet[i] = true;
    }
    return treffer->bilder[i];
}

void Kachelsatz::VergissGroessen()
{
    groessen.clear();
}

} // namespace wuxo
