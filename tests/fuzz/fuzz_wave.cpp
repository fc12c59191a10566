// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the wave file reader: any bytes as the first wave of a level folder,
// and as the shape of one of its enemy ships, give a wave that flies, fires
// every weapon, takes the player's fire, draws and answers the target
// searches. The input is the wave file, then, after a 0x01 byte, the shape
// file "f.txt" that records naming "f" load. The fake platform's clock makes
// every run the same, and moves fast enough for every weapon to fire. The
// data checker's reading of the same wave text, through the game's own wave
// reader, must give the ships of the first wave, in order, at their heights.

#include "FakePlatform.h"
#include "Foe.h"
#include "FuzzSupport.h"
#include "HitManager.h"
#include "Report.h"
#include "Rules/GameLimits.h"
#include "WaveFile.h"
#include "WaveManager.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 16;
// The player fires every few frames, and the screen is drawn at the end of
// each wave only: recording the drawing is what a run spends most time on.
constexpr int kVolleyEvery = 4;
constexpr Uint32 kFrameTicks = 250;

SDL_Surface* screen() {
    static SDL_Surface* surface = [] {
        SDL_Init(0);
        return SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    }();
    return surface;
}

void writeLevelOnce() {
    static bool done = false;
    if (done) {
        return;
    }
    writeText("Levels/Fuzz/a.txt", "[-m>\n###\n");
    writeText("Levels/Fuzz/b.txt", "()[<\n[=m}\n{r}~\n");
    writeText("Levels/Fuzz/w_2.txt", "a 10 0\nf 60 -200\n");
    done = true;
}

// The player's shots across the screen, so that ships are hit and break up.
void playerVolley(HitManager& hits, int frame) {
    const Sint16 y = static_cast<Sint16>((frame * 97) % 720);
    for (int weapId = 1; weapId <= 8; ++weapId) {
        hits.triggerWeapon(weapId, 1100, y, true);
    }
}

// Aborts, for the fuzzer to keep the input, when the first wave's ships are
// not those of the records the checker reads from the wave text.
void expectTheCheckerAgrees(const std::string& waveText, WaveManager& waves) {
    Report report;
    const std::vector<WaveRecord> records = WaveFile::parse(waveText, "w_1.txt", report);
    const std::vector<Foe*>& foes = *waves.getFoes();
    if (foes.size() != records.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < foes.size(); ++i) {
        if (foes[i]->getPos()->y !=
            static_cast<Sint16>(records[i].shipPos * kPlacementHeight / 100)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("wave");
    writeLevelOnce();
    std::size_t split = 0;
    while (split < size && data[split] != 0x01) {
        ++split;
    }
    writeBytes("Levels/Fuzz/w_1.txt", data, split);
    const std::size_t shapeStart = split < size ? split + 1 : size;
    writeBytes("Levels/Fuzz/f.txt", data + shapeStart, size - shapeStart);

    FakePlatform::reset();
    HitManager hits;
    WaveManager waves;
    waves.giveHitManager(&hits);
    waves.reset();
    waves.setPlanet("Fuzz");
    SDL_Rect player{1100, 360, 0, 0};
    for (int wave = 0; wave < 2; ++wave) {
        waves.nextWave();
        if (wave == 0) {
            expectTheCheckerAgrees(std::string(reinterpret_cast<const char*>(data), split), waves);
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            FakePlatform::advance(kFrameTicks);
            if (frame % kVolleyEvery == 0) {
                playerVolley(hits, frame);
            }
            waves.update();
            hits.setNearPt(waves.nearestFromPoint(player));
            hits.setNearAxe(waves.nearestFromAxe(player));
            hits.setNearAlly(player);
            hits.update();
        }
        waves.draw(screen());
        hits.draw(screen());
        SDL_Flip(screen());
    }
    (void)waves.hasWon();
    (void)waves.hasLost();
    hits.clean();
    waves.clean();
    return 0;
}
