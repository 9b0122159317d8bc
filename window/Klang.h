#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

namespace wuxo {

// The game's three sound effects, loaded once in the background and played
// from memory, so a request never waits: at the fastest level a step sound is
// asked for ten times a second.
class Klang : public QObject {
    Q_OBJECT

public:
    // Where each effect's file lies, given its name.
    using Fundort = std::function<QString(const QString& Datei)>;

    // Loads each effect from where `fundort` says it lies. Without an audio
    // output nothing is loaded, and playing stays silent.
    explicit Klang(const Fundort& fundort, QObject* eltern = nullptr);

    // Whether the machine had an audio output when this object was made.
    bool Verfuegbar() const;

    // Starts the named effect ("STEP.WAV", "FUTTER.WAV", "ENDE.WAV") and
    // returns at once. A file that was missing or could not be decoded plays
    // nothing, silently, as does any other name.
    void Spiele(const QString& Datei);

private:
    bool verfuegbar;
    QHash<QString, QSoundEffect*> effekte;
};

} // namespace wuxo
