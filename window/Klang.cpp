// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Klang.h"

#include <QCoreApplication>
#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

namespace wuxo {

namespace {

// Frames the mixer fills at a time, 11.6 ms: the smaller, the sooner an
// effect is heard after its request, and the more often the mixer wakes. At
// this size a step is heard about as soon as a sound server plays a file it
// was just handed; twice the size doubles the delay and about halves the
// wake-ups.
constexpr int Periode = 512;

// Effects that may ring at once. The end sound lasts a second, a step a
// twentieth: at ten steps a second no more than two of them overlap.
constexpr int Stimmen = 8;

} // namespace

void Klang::Freigabe::operator()(Mix_Chunk* effekt) const
{
    Mix_FreeChunk(effekt);
}

Klang::Klang(const Fundort& fundort)
{
    // The program keeps its own signal handling: SDL only plays.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The output is the desktop's sound server: PulseAudio, or PipeWire
    // through its PulseAudio service. Trying bare ALSA or PipeWire's own
    // protocol on a machine without a server only fills the terminal with
    // their complaints at every start.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Wuxo");
    // The stream's name in the desktop's volume control.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME,
                QCoreApplication::translate("wuxo::Klang", "Klänge").toUtf8().constData());
    verfuegbar = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!verfuegbar)
        return;
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, Periode, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        verfuegbar = false;
        return;
    }
    Mix_AllocateChannels(Stimmen);
    for (const QString& datei : {QStringLiteral("STEP.WAV"), QStringLiteral("FUTTER.WAV"), QStringLiteral("ENDE.WAV")}) {
        if (Mix_Chunk* effekt = Mix_LoadWAV(QFile::encodeName(fundort(datei)).constData()))
            effekte.emplace(datei, effekt);
    }
}

Klang::~Klang()
{
    if (!verfuegbar)
        return;
    effekte.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Klang::Verfuegbar() const
{
    return verfuegbar;
}

void Klang::Spiele(const QString& Datei)
{
    const auto effekt = effekte.find(Datei);
    if (effekt != effekte.end())
        Mix_PlayChannel(-1, effekt->second.get(), 0);
}

} // namespace wuxo
