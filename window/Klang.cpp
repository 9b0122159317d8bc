#include "window/Klang.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace wuxo {

Klang::Klang(const Fundort& fundort, QObject* eltern)
    : QObject(eltern)
    , verfuegbar(!QMediaDevices::audioOutputs().isEmpty())
{
    if (!verfuegbar)
        return;
    for (const QString& datei : {QStringLiteral("STEP.WAV"), QStringLiteral("FUTTER.WAV"), QStringLiteral("ENDE.WAV")}) {
        const QFileInfo quelle(fundort(datei));
        // A missing file would only earn a decoding warning on every start.
        if (!quelle.isFile())
            continue;
        auto* effekt = new QSoundEffect(this);
        effekt->setSource(QUrl::fromLocalFile(quelle.absoluteFilePath()));
        effekte.insert(datei, effekt);
    }
}

bool Klang::Verfuegbar() const
{
    return verfuegbar;
}

void Klang::Spiele(const QString& Datei)
{
    // An effect still loading starts once it is ready; one that failed to
    // decode stays silent.
    if (QSoundEffect* effekt = effekte.value(Datei))
        effekt->play();
}

} // namespace wuxo
