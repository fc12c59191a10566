// Fuzzes the wave file reader: any bytes as the first wave of a level folder
// give a wave that flies, fires, draws and answers the target searches.

#include "Foe.h"
#include "FuzzSupport.h"
#include "HitManager.h"
#include "WaveManager.h"

#include <SDL.h>

#include <cstdint>

namespace {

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
    writeText("Levels/Fuzz/w_2.txt", "a 10 0\n");
    done = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("wave");
    writeLevelOnce();
    writeBytes("Levels/Fuzz/w_1.txt", data, size);

    HitManager hits;
    WaveManager waves;
    waves.giveHitManager(&hits);
    waves.reset();
    waves.setPlanet("Fuzz");
    waves.nextWave();
    SDL_Rect player{1100, 360, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        waves.update();
        hits.setNearPt(waves.nearestFromPoint(player));
        hits.setNearAxe(waves.nearestFromAxe(player));
        hits.update();
        waves.draw(screen());
        hits.draw(screen());
    }
    (void)waves.hasWon();
    (void)waves.hasLost();
    waves.nextWave();
    hits.clean();
    waves.clean();
    return 0;
}
