#include "render/Kachelsatz.h"

#include <QPainter>

#include <algorithm>

namespace wuxo {

namespace {

QImage Zeichne(QSvgRenderer& vorlage, QSize groesse)
{
    if (!vorlage.isValid())
        return {};
    // Premultiplied alpha is what the raster painter blends fastest.
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // Stretched to the cell like the board's background, whatever its shape.
    vorlage.render(&maler, QRectF(QPointF(0, 0), groesse));
    return bild;
}

} // namespace

Kachelsatz::Kachelsatz()
    : vorlagen{QSvgRenderer(QStringLiteral(":/wuxo/kopf.svg")), QSvgRenderer(QStringLiteral(":/wuxo/koerper.svg")),
               QSvgRenderer(QStringLiteral(":/wuxo/schwanz.svg")), QSvgRenderer(QStringLiteral(":/wuxo/futter.svg")),
               QSvgRenderer(QStringLiteral(":/wuxo/hindernis.svg"))}
{
}

const QImage& Kachelsatz::Bild(Kachel kachel, QSize groesse)
{
    auto treffer = std::find_if(gezeichnet.begin(), gezeichnet.end(), [&](const Groesse& g) { return g.groesse == groesse; });
    if (treffer == gezeichnet.end()) {
        Groesse neu{groesse, {}};
        for (std::size_t i = 0; i < vorlagen.size(); ++i)
            neu.bilder[i] = Zeichne(vorlagen[i], groesse);
        gezeichnet.push_back(std::move(neu));
        treffer = std::prev(gezeichnet.end());
    }
    return treffer->bilder[static_cast<std::size_t>(kachel)];
}

void Kachelsatz::VergissGroessen()
{
    gezeichnet.clear();
}

} // namespace wuxo
