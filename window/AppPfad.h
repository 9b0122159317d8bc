#pragma once

#include <QString>

namespace wuxo {

// The folder that holds the sounds and the help, with a trailing "/". In the
// build tree they lie beside the executable; an installed program finds them
// in ../share/wuxo/ relative to its own folder, so the install can be moved
// to any prefix. The help file marks the build tree, because an installed
// bin/ holds nothing but programs.
QString AppPfadFuer(const QString& Programmordner);

// The rule above for the running executable.
QString AppPfad();

} // namespace wuxo
