#include "Infobox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace wuxo {

Infobox::Infobox(const QString& Titel, const QIcon& Symbol, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Info über %1").arg(Titel));

    auto* bild = new QLabel;
    bild->setPixmap(Symbol.pixmap(64, 64));
    bild->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(Titel);
    QFont groß = name->font();
    groß.setPointSizeF(groß.pointSizeF() * 1.6);
    groß.setBold(true);
    name->setFont(groß);

    auto* texte = new QVBoxLayout;
    texte->addWidget(name);
    texte->addWidget(new QLabel(QStringLiteral("Developed for 32 Bit by: Quendral")));
    texte->addWidget(new QLabel(QStringLiteral("Version 1.00")));
    texte->addStretch();

    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addSpacing(16);
    oben->addLayout(texte, 1);

    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(knöpfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(knöpfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace wuxo
