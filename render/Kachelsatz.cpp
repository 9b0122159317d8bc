#include "Kachelsatz.h"

#include <algorithm>

namespace wuxo {

namespace {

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
        Groesse neu{groesse, {}};
        for (std::size_t i = 0; i < vorlagen.size(); ++i)
            neu.bilder[i] = vorlagen[i].scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
