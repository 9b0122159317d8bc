// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace wuxo {

class Tastenbelegung;

// The steering keys as the rules know them: the arrows, and the keypad's 8, 4,
// 6 and 2 (with Num Lock off the keypad sends arrows, and counts as arrows),
// whatever the player chose besides; a key of `eigene`, pressed without Ctrl,
// Alt or Meta, counts as the arrow of its direction. Any other key gives
// nothing.
std::optional<std::uint16_t> VirtuellerTastencode(const QKeyEvent& ereignis, const Tastenbelegung& eigene);

} // namespace wuxo
