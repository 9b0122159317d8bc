// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>

#include <memory>

namespace wuxo {

// Which of the game's copies running for this user this one is: the first
// holds number 0, a copy started while it runs number 1, and so on; a number
// comes free when its copy ends. Each number is a lock file in the user's
// runtime folder, held for the copy's whole life. A copy that was killed
// leaves its file behind, but its process is gone, so the next start takes
// the number over at once: a crash never pushes later copies aside.
class LaufendeKopie {
public:
    // Copies beyond this many share the last number.
    static constexpr int Hoechstens = 10;

    LaufendeKopie();
    LaufendeKopie(const LaufendeKopie&) = delete;
    LaufendeKopie& operator=(const LaufendeKopie&) = delete;
    ~LaufendeKopie();

    [[nodiscard]] int Nummer() const { return nummer; }
    // For a program that leaves without unwinding: the number is free at
    // once, and no file is left for the next start to clear.
    void GibFrei();

private:
    std::unique_ptr<QLockFile> sperre;
    int nummer = 0;
};

} // namespace wuxo
