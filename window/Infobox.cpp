#include "Infobox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wuxo {

namespace {

constexpr int Bildgröße = 64;

// The game's icons are pixel art: a small one is enlarged by whole pixels so
// that it stays sharp.
QPixmap GroßesBild(const QIcon& symbol)
{
    const QPixmap bild = symbol.pixmap(Bildgröße, Bildgröße);
    if (bild.isNull() || bild.width() >= Bildgröße)
        return bild;
    return bild.scaled(bild.size() * (Bildgröße / bild.width()), Qt::KeepAspectRatio, Qt::FastTransformation);
}

} // namespace

Infobox::Infobox(const QString& Titel, const QIcon& Symbol, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Info über %1").arg(Titel));

    auto* bild = new QLabel;
    bild->setPixmap(GroßesBild(Symbol));
    bild->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(Titel);
    QFont groß = name->font();
    groß.setPointSizeF(groß.pointSizeF() * 1.6);
    groß.setBold(true);
    name->setFont(groß);

    auto* texte = new QVBoxLayout;
    texte->setSpacing(6);
    texte->addWidget(name);
    texte->addWidget(new QLabel(QStringLiteral("Developed for 32 Bit by: Quendral")));
    texte->addWidget(new QLabel(QStringLiteral("Version " WUXO_VERSION)));
    texte->addStretch();

    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addSpacing(20);
    oben->addLayout(texte, 1);

    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(knöpfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(18);
    layout->addLayout(oben);
    layout->addWidget(knöpfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace wuxo
