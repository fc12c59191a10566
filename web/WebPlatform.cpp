// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's side of the platform calls. Its SDL keeps a surface's
// pixels in the module's memory only while the surface is locked, and shows
// them on the canvas when it is unlocked: the window stays locked, so that
// the game draws into its pixels, and each frame is shown by an unlock and a
// lock again. Its SDL_mixer plays no sound of the game's own mixer: the audio
// opens with SDL_OpenAudio, and every sound is rendered from its recipe by
// the game's synthesizer instead of shipping WAV files.

#include "Platform/KeyNames.h"
#include "Platform/Platform.h"
#include "RecipeReader.h"
#include "Synth.h"
#include "Text/Tr.h"
#include "WebSounds.h"

#include <SDL.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

namespace {

SDL_Surface* g_lockedWindow = nullptr;

Platform::AudioFeed g_feed = nullptr;
void* g_feedData = nullptr;
int g_rate = 44100;

void fill(void* /*unused*/, Uint8* stream, int length) {
    if (g_feed != nullptr) {
        g_feed(g_feedData, stream, length);
    } else {
        std::memset(stream, 0, static_cast<std::size_t>(length));
    }
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream all;
    all << file.rdbuf();
    text = all.str();
    return true;
}

// How many stereo frames `samples` mono samples at `from` make at `to`.
std::size_t framesAt(std::size_t samples, int from, int to) {
    return static_cast<std::size_t>(static_cast<double>(samples) * to / from);
}

// Mono samples at `from` as stereo frames at `to`, nearest sample, into the
// room the frames already have: the recipes' rate is the device's almost
// everywhere, where this is a copy.
void toStereo(const std::vector<std::int16_t>& mono, int from, int to,
              std::vector<Sint16>& frames) {
    const std::size_t count = frames.size() / 2;
    for (std::size_t i = 0; i < count && !mono.empty(); ++i) {
        const std::size_t source = std::min(mono.size() - 1, i * static_cast<std::size_t>(from) /
                                                                 static_cast<std::size_t>(to));
        frames[2 * i] = mono[source];
        frames[2 * i + 1] = mono[source];
    }
}

// A piece of music waiting to be rendered into the room kept for it in the
// sound bank; the room is checked before the write, since the bank may have
// let go of it (the audio closed) meanwhile.
struct Waiting {
    Recipe recipe;
    std::vector<Sint16>* frames;
    const Sint16* room;
    std::size_t size;
};

std::deque<Waiting> g_waiting;

bool render(const Recipe& recipe, int deviceRate, std::vector<Sint16>& frames) {
    std::vector<std::int16_t> mono;
    std::string why;
    if (!Synth().render(recipe, mono, why)) {
        return false;
    }
    toStereo(mono, recipe.rate, deviceRate, frames);
    return true;
}

} // namespace

namespace WebSounds {

bool renderNext() {
    if (g_waiting.empty()) {
        return false;
    }
    const Waiting next = g_waiting.front();
    g_waiting.pop_front();
    std::vector<Sint16> frames(next.size);
    render(next.recipe, g_rate, frames);
    SDL_LockAudio();
    if (next.frames->data() == next.room && next.frames->size() == next.size) {
        std::copy(frames.begin(), frames.end(), next.frames->begin());
    }
    SDL_UnlockAudio();
    return !g_waiting.empty();
}

} // namespace WebSounds

// The browser's frame callback paces every frame, and its main thread may
// not sleep: a wait within a frame (the release of Escape, paced as a
// mission frame) reads the clock instead, which has then mostly run out.
extern "C" void SDL_Delay(Uint32 /*ms*/) {}

namespace Platform {

void present(SDL_Surface* window) {
    if (window != g_lockedWindow) {
        // A window just opened has no pixels until its first lock.
        SDL_LockSurface(window);
        g_lockedWindow = window;
        return;
    }
    SDL_UnlockSurface(window);
    SDL_LockSurface(window);
}

bool openAudio(int rate, int bufferFrames, int fallbackFrames, int& openedRate,
               std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.callback = &fill;
    SDL_AudioSpec got{};
    wanted.samples = static_cast<Uint16>(bufferFrames);
    if (SDL_OpenAudio(&wanted, &got) != 0) {
        wanted.samples = static_cast<Uint16>(fallbackFrames);
        if (SDL_OpenAudio(&wanted, &got) != 0) {
            error = std::string("the audio device does not open (") + SDL_GetError() + ")";
            return false;
        }
    }
    if (got.format != AUDIO_S16SYS || got.channels != 2) {
        SDL_CloseAudio();
        error = "the audio device plays no 16-bit stereo";
        return false;
    }
    g_rate = got.freq;
    openedRate = got.freq;
    return true;
}

void startAudio(AudioFeed feed, void* data) {
    SDL_LockAudio();
    g_feed = feed;
    g_feedData = data;
    SDL_UnlockAudio();
    SDL_PauseAudio(0);
}

void closeAudio() {
    SDL_PauseAudio(1);
    SDL_LockAudio();
    g_feed = nullptr;
    g_feedData = nullptr;
    SDL_UnlockAudio();
    SDL_CloseAudio();
}

bool loadSound(const std::string& folder, const std::string& name, std::vector<Sint16>& frames,
               std::string& error) {
    const std::string path = folder + "/" + name + ".txt";
    std::string text;
    if (!readText(path, text)) {
        // The desktop's message, so that the catalogs carry it.
        error = trf("%1 is missing", {path});
        return false;
    }
    Recipe recipe;
    RecipeError wrong;
    if (!RecipeReader().read(text, recipe, wrong)) {
        error = path + " cannot be read (line " + std::to_string(wrong.line) + ": " +
                wrong.message + ")";
        return false;
    }
    frames.assign(2 * framesAt(Synth::lengthOf(recipe), recipe.rate, g_rate), 0);
    if (recipe.music) {
        g_waiting.push_back(Waiting{recipe, &frames, frames.data(), frames.size()});
        return true;
    }
    if (!render(recipe, g_rate, frames)) {
        error = path + " holds no sound";
        return false;
    }
    return true;
}

const char* keyName(int key) {
    return KeyNames::of(key);
}

} // namespace Platform
