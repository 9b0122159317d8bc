// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace wuxo {

class Klangserver;

// The game's three sound effects, played through the desktop's sound server.
// A request returns at once, even ten times a second, whatever the server
// does; and whether sound is available follows the server through the run:
// one that starts late, or comes back after a restart, is used again.
class Klang : public QObject {
    Q_OBJECT

public:
    // Where each effect's file lies, given its name.
    using Fundort = std::function<QString(const QString& Datei)>;

    explicit Klang(Fundort fundort, QObject* eltern = nullptr);
    ~Klang() override;

    // Reads the effects from where the `fundort` says and starts looking for
    // the sound server. Until then nothing is played: the program calls it
    // once its window is on screen, so the first frame waits for neither.
    void Starte();

    // Whether a sound server was reachable when last heard of.
    bool Verfuegbar() const { return verfuegbar; }

    // Starts the named effect ("STEP.WAV", "FUTTER.WAV", "ENDE.WAV") and
    // returns at once. A file that was missing, not a sound file or too large
    // plays nothing, silently, as does any other name.
    void Spiele(const QString& Datei);

    // Whether effects are wanted at all (they are at first). While they are
    // not, the server's voices close a few seconds after what they hold has
    // played out, so neither the server nor the game wakes up for them; they
    // open again when effects are wanted.
    void Schalte(bool an);

signals:
    // A sound server became reachable, or the one in use went away; the first
    // attempt after `Starte` reports either way.
    void VerfuegbarGeaendert(bool verfuegbar);

private:
    Fundort fundort;
    bool verfuegbar = false;
    bool an = true;
    std::unique_ptr<Klangserver> server;
};

} // namespace wuxo
