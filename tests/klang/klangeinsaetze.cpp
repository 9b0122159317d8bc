// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists the sounds in a raw recording of 16-bit little-endian samples, one a
// line: "BEGINN_MS DAUER_MS".
// Usage: klangeinsaetze DATEI KANAELE ABTASTRATE

#include "tests/klang/Einsaetze.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "Aufruf: " << argv[0] << " DATEI KANAELE ABTASTRATE\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(datei), {}};
    std::vector<std::int16_t> proben(bytes.size() / 2);
    for (std::size_t i = 0; i < proben.size(); ++i)
        proben[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
    for (const auto& einsatz : wuxo::FindeEinsaetze(proben, std::stoi(argv[2]), std::stoi(argv[3])))
        std::cout << einsatz.BeginnMs << ' ' << einsatz.DauerMs << '\n';
}
