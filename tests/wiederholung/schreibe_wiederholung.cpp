// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records a golden game as the program records it and writes its replay to
// the file named, then prints the length the game reached: a replay of a
// known game for the tests of the program's command line. A third argument
// gives the replay another version of the rules, as a later program's would
// have.
#include "game/Aufzeichnungsformat.h"
#include "testing/GoldenePartie.h"

#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << argv[0] << " GAME FILE [RULES]\n";
        return 2;
    }
    try {
        wuxo::Aufzeichnung aufzeichnung;
        aufzeichnung.Programmversion = "test";
        wuxo::Spiele(wuxo::LiesPartie(WUXO_GOLDENE_PARTIEN, argv[1]), &aufzeichnung);
        if (argc == 4)
            aufzeichnung.Regelstand = static_cast<std::uint8_t>(std::stoi(argv[3]));
        std::ofstream(argv[2], std::ios::binary) << wuxo::Verpacke(aufzeichnung);
        std::cout << aufzeichnung.Laenge << '\n';
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }
}
