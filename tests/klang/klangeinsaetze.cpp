// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists the sounds in a raw recording of 16-bit little-endian samples, one a
// line: "BEGINN_MS DAUER_MS ENERGIE", sounds parted by PAUSE_MS of quiet
// (60 unless given).
// Usage: klangeinsaetze DATEI KANAELE ABTASTRATE [PAUSE_MS]

#include "tests/klang/Einsaetze.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 5) {
        std::cerr << "Aufruf: " << argv[0] << " DATEI KANAELE ABTASTRATE [PAUSE_MS]\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(datei), {}};
    std::vector<std::int16_t> proben(bytes.size() / 2);
    for (std::size_t i = 0; i < proben.size(); ++i)
        proben[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
    const int pause = argc == 5 ? std::stoi(argv[4]) : 60;
    for (const auto& einsatz : wuxo::FindeEinsaetze(proben, std::stoi(argv[2]), std::stoi(argv[3]), pause))
        std::cout << einsatz.BeginnMs << ' ' << einsatz.DauerMs << ' ' << einsatz.Energie << '\n';
}
