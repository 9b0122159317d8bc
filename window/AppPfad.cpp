#include "window/AppPfad.h"

#include <QCoreApplication>
#include <QDir>

namespace wuxo {

QString AppPfadFuer(const QString& Programmordner)
{
    const QDir ordner(Programmordner);
    const QString daten = ordner.exists(QStringLiteral("WUXO.HTML"))
        ? ordner.path()
        : QDir::cleanPath(ordner.filePath(QStringLiteral("../share/wuxo")));
    return daten.endsWith(u'/') ? daten : daten + u'/';
}

QString AppPfad()
{
    return AppPfadFuer(QCoreApplication::applicationDirPath());
}

} // namespace wuxo
