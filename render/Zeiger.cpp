#include "Zeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace wuxo {

void ZeigeSanduhr()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ZeigeStandardzeiger()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace wuxo
