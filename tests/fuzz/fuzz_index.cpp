// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the hangar's readers: any bytes as the three index files (split at
// 0x01 bytes) give a hangar that opens, navigates every list both ways and
// closes, or reports the unreadable index.

#include "FakePlatform.h"
#include "FuzzSupport.h"
#include "Game.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One game is built and initialised on the first call, then reused for every later input, so its
// state carries over between inputs.
Game& game() {
    static Game* theGame = [] {
        auto* g = new Game();
        if (!g->init()) {
            std::abort();
        }
        return g;
    }();
    return *theGame;
}

// Only the first two 0x01 bytes split; later ones stay in the third part. So a 01 b 01 c 01 d
// gives a, b and c 01 d.
std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && parts.size() < 3) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    // With fewer than two separators the missing parts become empty, so the caller can index all
    // three.
    parts.resize(3);
    return parts;
}

void scriptNavigation() {
    FakePlatform::reset();
    // The previous script left Escape down in a game that lives on, so release it first.
    FakePlatform::keyUp(0, SDLK_ESCAPE);
    const int keys[] = {SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT, SDLK_d, SDLK_a,
                        SDLK_q,     SDLK_DOWN, SDLK_UP,   SDLK_UP};
    unsigned frame = 0;
    for (int key : keys) {
        FakePlatform::keyPress(frame++, key);
    }
    FakePlatform::mouseClick(frame++, 1, 100, 100);
    FakePlatform::mouseClick(frame++, 3, 100, 500);
    FakePlatform::mouseClick(frame++, 1, 900, 300);
    // Nine keys and three clicks take frames 0 to 11, so Escape falls on frame 13 and the limit is
    // 22.
    FakePlatform::keyDown(frame + 1, SDLK_ESCAPE);
    FakePlatform::setFrameLimit(frame + 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("index");
    static bool shipWritten = false;
    if (!shipWritten) {
        writeText("Ships/Any.txt", "[-m#\n");
        shipWritten = true;
    }
    const std::vector<std::string> parts = splitParts(data, size);
    writeText("Levels/index.txt", parts[0]);
    writeText("Ships/index.txt", parts[1]);
    writeText("Saves/index.txt", parts[2]);
    scriptNavigation();
    // The index files must be written and the input scripted before this call.
    const std::string result = game().menu();
    if (result != "Quit") {
        std::abort();
    }
    return 0;
}
