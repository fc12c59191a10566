// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's entry point: the game set up as the desktop program sets
// it up (settings, every mission recorded), then stepped one frame at a time
// from the browser's frame callback, never blocking it. The page has mounted
// the player's storage before this runs (page.js); the first start finds no
// pilots there and takes the shipped ones.

#include "App/FrameLoop.h"
#include "App/InterruptedWrites.h"
#include "App/ReplayWatch.h"
#include "Game.h"
#include "Platform/Platform.h"
#include "Replay/ReplayRecorder.h"
#include "Settings/Settings.h"
#include "WebSounds.h"

#include <SDL.h>
#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The page's data folder, the game's working directory; the shipped pilots
// wait beside it until the player's storage holds pilots of its own.
const char* const kDataFolder = "/korvath";
const char* const kShippedSaves = "/shipped/Saves";
const char* const kSaves = "/korvath/Saves";

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

void seedPilots() {
    if (exists(std::string(kSaves) + "/index.txt")) {
        return;
    }
    DIR* dir = opendir(kShippedSaves);
    if (dir == nullptr) {
        return;
    }
    for (const dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            copyFile(std::string(kShippedSaves) + "/" + name, std::string(kSaves) + "/" + name);
        }
    }
    closedir(dir);
    EM_ASM(Module.korvathStorageWritten && Module.korvathStorageWritten(););
}

// Everything the page's game lives by, for as long as the page is open.
struct Page {
    Settings settings;
    Game game;
    ReplayRecorder recorder{game.world(), KORVATH_VERSION};
    FrameLoop loop{game};
};

Page* g_page = nullptr;

// A recording watched instead of the game (the page opened to watch one),
// with the settings it is shown with.
struct Watch {
    Settings settings;
    ReplayWatch replay;
};

Watch* g_watch = nullptr;

void watchFrame() {
    if (!g_watch->replay.step()) {
        emscripten_cancel_main_loop();
        EM_ASM(Module.korvathWatched && Module.korvathWatched(););
    }
}

// Shows the recording of the player's storage named `name`; false when it
// cannot be shown (one line on standard error says why).
bool watch(const std::string& name) {
    g_watch = new Watch;
    g_watch->settings.load(Settings::defaultPath());
    if (!g_watch->replay.start("Replays/" + name, g_watch->settings, true)) {
        return false;
    }
    Platform::present(SDL_GetVideoSurface());
    EM_ASM(Module.korvathStarted && Module.korvathStarted(););
    emscripten_set_main_loop(&watchFrame, 0, 1);
    return true;
}

// The frames shown before the music is rendered, one piece a frame after.
constexpr int kFramesBeforeMusic = 3;
int g_framesShown = 0;

void frame() {
    if (!g_page->loop.step()) {
        emscripten_cancel_main_loop();
        std::cout << "Programme terminé." << std::endl;
        EM_ASM(Module.korvathEnded && Module.korvathEnded(););
        return;
    }
    if (g_framesShown < kFramesBeforeMusic) {
        ++g_framesShown;
    } else {
        WebSounds::renderNext();
    }
}

} // namespace

// What the page calls: the page is hidden or lost the focus, as a window
// losing the keyboard, which pauses a mission.
extern "C" EMSCRIPTEN_KEEPALIVE void korvath_lose_focus() {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = 0;
    event.active.state = SDL_APPINPUTFOCUS;
    SDL_PushEvent(&event);
}

// The page passes "--watch NAME" to show a recording of its storage.
int main(int argc, char** argv) {
    if (chdir(kDataFolder) != 0) {
        std::cerr << "The page holds no game data." << std::endl;
        return 1;
    }
    mkdir(kSaves, 0755);
    seedPilots();
    if (argc == 3 && std::string(argv[1]) == "--watch") {
        if (watch(argv[2])) {
            return 0;
        }
        EM_ASM(Module.korvathWatched && Module.korvathWatched(););
        return 2;
    }
    g_page = new Page;
    Settings& settings = g_page->settings;
    settings.load(Settings::defaultPath());
    removeInterruptedWrites(settings.path());
    Game& game = g_page->game;
    game.setMissionTap(&g_page->recorder);
    game.addListener(&g_page->recorder);
    game.configure(settings, true);
    if (!game.init()) {
        return 1;
    }
    // The window's pixels exist from its first lock on.
    Platform::present(SDL_GetVideoSurface());
    EM_ASM(Module.korvathStarted && Module.korvathStarted(););
    emscripten_set_main_loop(&frame, 0, 1);
    return 0;
}
