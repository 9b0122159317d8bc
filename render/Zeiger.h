// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wuxo {

// The busy pointer for the whole program while a board is set up, scattered
// or redrawn. Calls come in pairs and may nest; each default-pointer call
// undoes one busy-pointer call.
void ZeigeSanduhr();
void ZeigeStandardzeiger();

} // namespace wuxo
