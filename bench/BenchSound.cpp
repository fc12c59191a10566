// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSound.h"

#include "Common/Log.h"
#include "Game.h"
#include "Rules/SoundNames.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace {

// The folder the build renders the sounds into.
const char* const kRenderedSounds = KORVATH_SOUNDS;

} // namespace

const char* BenchSound::chooseDriver() {
    // The final 0 keeps a value already in the environment, so a caller's own driver choice
    // survives. It has to be set before SDL opens its audio, which is why open calls this first.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return std::getenv("SDL_AUDIODRIVER");
}

bool BenchSound::linkSounds() {
    std::error_code failed;
    if (!std::filesystem::is_directory(kRenderedSounds, failed)) {
        std::fprintf(stderr, "korvath_bench: no rendered sounds in %s\n", kRenderedSounds);
        return false;
    }
    // Making the link does not check its target, hence the directory test above. It fails if the
    // name is already taken, so a second call in the same working directory returns false.
    std::filesystem::create_directory_symlink(kRenderedSounds, kSoundFolder, failed);
    if (failed) {
        std::fprintf(stderr, "korvath_bench: cannot link %s: %s\n", kRenderedSounds,
                     failed.message().c_str());
        return false;
    }
    return true;
}

bool BenchSound::open(Game& game) {
    chooseDriver();
    if (!linkSounds()) {
        return false;
    }
    // The sound says on its sink what it could not open or read.
    std::ostringstream said;
    Log::redirect(&said);
    const bool opened = m_sound.open(SoundSettings());
    // The stream is a local, so the log has to let go of it before either return below.
    Log::redirect(nullptr);
    if (!said.str().empty()) {
        std::fprintf(stderr, "%s", said.str().c_str());
    }
    // Any text counts as failure, even when the sound reported that it opened.
    if (!opened || !said.str().empty()) {
        return false;
    }
    game.addListener(&m_sound);
    return true;
}

void BenchSound::playHangarMusic() {
    m_sound.playHangarMusic();
}

void BenchSound::playMissionMusic(const std::string& planet) {
    m_sound.playMissionMusic(planet);
}
