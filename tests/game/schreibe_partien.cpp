// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays every golden game and writes what came of it back into the file,
// keeping its comments and inputs: after a deliberate change of the rules, or
// to fill in the outcome of a game just added.
#include "testing/GoldenePartie.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main()
{
    try {
        std::vector<wuxo::GoldenePartie> partien = wuxo::LiesPartien(WUXO_GOLDENE_PARTIEN);
        for (wuxo::GoldenePartie& partie : partien)
            partie.ausgang = wuxo::Spiele(partie);
        std::ostringstream neu;
        wuxo::SchreibePartien(neu, partien);
        std::ofstream(WUXO_GOLDENE_PARTIEN) << neu.str();
        std::cout << partien.size() << " Partien geschrieben nach " << WUXO_GOLDENE_PARTIEN << '\n';
    } catch (const std::exception& fehler) {
        std::cerr << WUXO_GOLDENE_PARTIEN << ": " << fehler.what() << '\n';
        return 1;
    }
}
