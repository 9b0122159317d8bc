#include "highscore/Hitliste.h"

#include "game/Spielzustand.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace wuxo {
namespace {

// A value edited by hand as "Müller, Hans" comes back as a list of two; the
// list is text to the player all the same.
QString Textwert(const QVariant& wert)
{
    return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(QStringLiteral(", ")) : wert.toString();
}

QString Schluessel(const char* wort, std::size_t zeile)
{
    return QLatin1String(wort) + QString::number(zeile + 1);
}

} // namespace

// On Linux the list lives in $XDG_CONFIG_HOME/Wuxo/Wuxo.conf, by default
// ~/.config/Wuxo/Wuxo.conf.
std::unique_ptr<QSettings> Hitliste::OeffneSpeicher()
{
    const QString anwendung = QString::fromLatin1(Anwendungstitel);
    auto speicher = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, anwendung, anwendung);
    // The list is the player's own: a system-wide file must not bring back a
    // list the player has deleted.
    speicher->setFallbacksEnabled(false);
    speicher->beginGroup(QStringLiteral("HitListe"));
    return speicher;
}

void Hitliste::GetIni()
{
    const auto speicher = OeffneSpeicher();
    for (std::size_t zeile = 0; zeile < namen.size(); ++zeile)
        ZeigeName(namen[zeile], Textwert(speicher->value(Schluessel("Name", zeile), QString())));
    for (std::size_t zeile = 0; zeile < laengen.size(); ++zeile)
        laengen[zeile]->setText(Textwert(speicher->value(Schluessel("Score", zeile), QStringLiteral("0"))));
}

bool Hitliste::SaveIni()
{
    const auto speicher = OeffneSpeicher();
    for (std::size_t zeile = 0; zeile < namen.size(); ++zeile)
        speicher->setValue(Schluessel("Name", zeile), namen[zeile]->text());
    for (std::size_t zeile = 0; zeile < laengen.size(); ++zeile)
        speicher->setValue(Schluessel("Score", zeile), laengen[zeile]->text());
    speicher->sync();
    // A damaged file reports a format error on reading but is rewritten
    // whole; only failing to write loses the list.
    return speicher->status() != QSettings::AccessError;
}

void Hitliste::KillIni()
{
    const auto speicher = OeffneSpeicher();
    speicher->remove(QString());
}

} // namespace wuxo
