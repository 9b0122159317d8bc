// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system/Effekt.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace wuxo {

namespace {

// libsndfile reads from the bytes already in memory: the file was opened
// once, checked and read whole, and is not opened again.
struct Lesestelle {
    // Only a reference: the caller's array must outlive the decoding.
    const QByteArray& bytes;
    sf_count_t stelle = 0;
};

Lesestelle& Von(void* nutzer) { return *static_cast<Lesestelle*>(nutzer); }

SF_VIRTUAL_IO Zugriffe()
{
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* nutzer) -> sf_count_t { return Von(nutzer).bytes.size(); };
    io.seek = [](sf_count_t versatz, int woher, void* nutzer) -> sf_count_t {
        Lesestelle& l = Von(nutzer);
        const sf_count_t basis = woher == SEEK_CUR ? l.stelle : woher == SEEK_END ? l.bytes.size() : 0;
        // Held within [0, size], so the remainder computed in read is never negative: seeking 10
        // bytes past the end of 44 lands on 44.
        l.stelle = std::clamp<sf_count_t>(basis + versatz, 0, l.bytes.size());
        return l.stelle;
    };
    io.read = [](void* ziel, sf_count_t anzahl, void* nutzer) -> sf_count_t {
        Lesestelle& l = Von(nutzer);
        // At position 90 of 100 bytes, a request for 16 copies 10; at the end it returns 0, which
        // libsndfile takes as end of file.
        const sf_count_t stueck = std::clamp<sf_count_t>(anzahl, 0, l.bytes.size() - l.stelle);
        std::memcpy(ziel, l.bytes.constData() + l.stelle, static_cast<std::size_t>(stueck));
        l.stelle += stueck;
        return stueck;
    };
    io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    io.tell = [](void* nutzer) -> sf_count_t { return Von(nutzer).stelle; };
    return io;
}

struct Schliessen {
    void operator()(SNDFILE* datei) const { sf_close(datei); }
};

} // namespace

std::optional<Effekt> DekodiereEffekt(const QByteArray& Datei, std::size_t HoechsteBytes)
{
    Lesestelle lesestelle{Datei};
    SF_VIRTUAL_IO io = Zugriffe();
    SF_INFO info{};
    // Declared after `lesestelle` and `io`, so it is closed before either goes away. A failed open
    // leaves it null, and the deleter is not run.
    const std::unique_ptr<SNDFILE, Schliessen> datei(sf_open_virtual(&io, SFM_READ, &info, &lesestelle));
    if (!datei || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return std::nullopt;
    // The header's frame count is a promise only; what decodes is what counts.
    const auto hoechstFrames = static_cast<sf_count_t>(HoechsteBytes / sizeof(std::int16_t) / info.channels);
    // A limit of 1000000 bytes allows 1000000 / 2 / 2 = 250000 stereo frames. Dividing the limit
    // avoids multiplying an unchecked frame count, and the test must come before the allocation
    // below.
    if (info.frames > hoechstFrames)
        return std::nullopt;

    Effekt effekt{info.samplerate, info.channels, {}};
    effekt.Proben.resize(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t gelesen = sf_readf_short(datei.get(), effekt.Proben.data(), info.frames);
    if (gelesen <= 0)
        return std::nullopt;
    // Cuts off the zeros left by the first resize when fewer frames decode than announced: 900 of
    // 1000 stereo frames keep 1800 samples.
    effekt.Proben.resize(static_cast<std::size_t>(gelesen) * info.channels);
    return effekt;
}

} // namespace wuxo
