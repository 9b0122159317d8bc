// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace wuxo {

// The game's three sound effects, decoded once when the window is made and
// mixed into one output stream that stays open for the whole run: a request
// starts its effect over whatever still rings and returns at once, even ten
// times a second.
class Klang {
public:
    // Where each effect's file lies, given its name.
    using Fundort = std::function<QString(const QString& Datei)>;

    // Opens the output and reads each effect from where `fundort` says it
    // lies. Without an output nothing is read, and playing stays silent.
    explicit Klang(const Fundort& fundort);
    ~Klang();
    Klang(const Klang&) = delete;
    Klang& operator=(const Klang&) = delete;

    // Whether an output could be opened when this object was made.
    bool Verfuegbar() const;

    // Starts the named effect ("STEP.WAV", "FUTTER.WAV", "ENDE.WAV") and
    // returns at once. A file that was missing or could not be decoded plays
    // nothing, silently, as does any other name; so does an output that went
    // away during the run.
    void Spiele(const QString& Datei);

private:
    struct Freigabe {
        void operator()(Mix_Chunk* effekt) const;
    };

    bool verfuegbar;
    std::map<QString, std::unique_ptr<Mix_Chunk, Freigabe>> effekte;
};

} // namespace wuxo
