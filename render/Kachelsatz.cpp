#include "render/Kachelsatz.h"

#include <algorithm>

namespace wuxo {

namespace {

// The tiles are drawn 32 pixels square.
constexpr int Vorlagengroesse = 32;

QImage LadeKachel(const char* pfad)
{
    // Premultiplied alpha is what the raster painter blends fastest.
    return QImage(QString::fromLatin1(pfad)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

Kachelsatz::Kachelsatz()
    : vorlagen{LadeKachel(":/wuxo/kopf.xpm"), LadeKachel(":/wuxo/koerper.xpm"), LadeKachel(":/wuxo/schwanz.xpm"),
               LadeKachel(":/wuxo/futter.xpm"), LadeKachel(":/wuxo/hindernis.xpm")}
{
}

const QImage& Kachelsatz::Skaliert(Kachel kachel, QSize groesse)
{
    auto treffer = std::find_if(skaliert.begin(), skaliert.end(), [&](const Groesse& g) { return g.groesse == groesse; });
    if (treffer == skaliert.end()) {
        // Enlarged, the pixel art stays crisp; shrunk, dropping whole pixel
        // rows would tear eyes and spots apart, so the pixels are averaged.
        const bool verkleinert = groesse.width() < Vorlagengroesse || groesse.height() < Vorlagengroesse;
        const Qt::TransformationMode art = verkleinert ? Qt::SmoothTransformation : Qt::FastTransformation;
        Groesse neu{groesse, {}};
        for (std::size_t i = 0; i < vorlagen.size(); ++i)
            neu.bilder[i] = vorlagen[i].scaled(groesse, Qt::IgnoreAspectRatio, art);
        skaliert.push_back(std::move(neu));
        treffer = std::prev(skaliert.end());
    }
    return treffer->bilder[static_cast<std::size_t>(kachel)];
}

void Kachelsatz::VergissGroessen()
{
    skaliert.clear();
}

} // namespace wuxo
