#include "render/Zeiger.h"

#include <QCursor>
#include <QGuiApplication>

#include <vector>

namespace wuxo {

namespace {

// Whether each pending busy-pointer call really set the pointer. Before any
// of the program's windows has the focus nobody sees the pointer, and the
// first change of it would load the cursor theme on the way to the first
// frame; those calls are only counted.
std::vector<bool> gesetzt;

} // namespace

void ZeigeSanduhr()
{
    const bool sichtbar = QGuiApplication::focusWindow() != nullptr;
    if (sichtbar)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    gesetzt.push_back(sichtbar);
}

void ZeigeStandardzeiger()
{
    if (gesetzt.empty())
        return;
    if (gesetzt.back())
        QGuiApplication::restoreOverrideCursor();
    gesetzt.pop_back();
}

} // namespace wuxo
