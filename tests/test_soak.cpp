// SPDX-License-Identifier: GPL-3.0-or-later
// A long mission flown by the autopilot stays within its bounds: the shot
// list never grows past what the ships on screen can fire, and the memory in
// use at the end is what it was after the first thousand frames. The number
// of frames comes from KORVATH_SOAK_FRAMES (scripts/soak raises it).

#include "Autopilot.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Shot.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVATH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVATH_ASAN 1
#endif
#if defined(KORVATH_ASAN)
// The sanitizer runtime's count of the bytes in use; GCC ships the runtime
// without clang's header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Freed memory that AddressSanitizer holds back to catch late uses is memory
// growth of its own: kept small here, so that the resident size measures the
// game. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=1";
}
#endif

namespace {

constexpr unsigned kDefaultFrames = 8000;
constexpr unsigned kMemoryBaseFrame = 1000;
const std::string kPlanet = "Soak";

unsigned soakFrames() {
    const char* env = std::getenv("KORVATH_SOAK_FRAMES");
    if (env == nullptr || *env == '\0') {
        return kDefaultFrames;
    }
    const long frames = std::strtol(env, nullptr, 10);
    return frames > static_cast<long>(kMemoryBaseFrame) ? static_cast<unsigned>(frames)
                                                        : kDefaultFrames;
}

// Bytes the program has asked of the allocator and not yet given back: from
// the sanitizer's own count when it runs, else from malloc's.
std::size_t heapInUse() {
#if defined(KORVATH_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The fake platform keeps a record of every delay and every pointer warp of
// the run; that is the test's memory, not the game's.
std::size_t harnessRecords() {
    return FakePlatform::delays().capacity() * sizeof(Uint32) +
           FakePlatform::warps().capacity() * sizeof(std::pair<Uint16, Uint16>) +
           FakePlatform::cursorCalls().capacity() * sizeof(int);
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The player's fortress: thick armour round the heart, ten shield cells and
// a mount of every weapon, so that Space fires all eight kinds of shot.
// clang-format off
const std::vector<std::string> kFortress = {
    " ()()()()() ",
    "##[-##[|##[<",
    "####m#####[O",
    "##[>##[{##[~",
    "##[=########",
    " ()()()()() ",
};
// clang-format on

// The enemies, each firing other weapons: a scout, a shielded disperser whose
// shield comes back between hits, a hunter of guided and sniper shots, a
// breaker of brexit, hecto and cutter shots, and a laser carrier.
struct FoeShape {
    const char* name;
    std::vector<std::string> rows;
};

// clang-format off
const std::vector<FoeShape> kFoes = {
    {"eclaireur", {"##[-",
                   "#m##",
                   "##[-"}},
    {"bouclier",  {"()()",
                   "#m[<",
                   "()()"}},
    {"chasseur",  {"[O##",
                   "#m[>",
                   "[=##"}},
    {"briseur",   {"[{##",
                   "#m[~",
                   "[|##"}},
    {"porteur",   {"{r}#",
                   "#m##",
                   "{y}#"}},
};
// clang-format on

// The wave character of wave k, as the wave manager names its files.
std::string waveFile(unsigned wave) {
    return "Levels/" + kPlanet + "/w_" + std::string(1, static_cast<char>('0' + wave)) + ".txt";
}

// As many waves as the game can number, four or five ships each, on rows that
// change from wave to wave and arriving one after the other, so that every
// wave lasts a while and the player chases from row to row.
constexpr unsigned kWaves = 207;

void writeSoakLevel() {
    for (const FoeShape& foe : kFoes) {
        writeEnemyShip(kPlanet, foe.name, foe.rows);
    }
    for (unsigned wave = 1; wave <= kWaves; ++wave) {
        std::string records;
        const unsigned ships = 4 + wave % 2;
        for (unsigned s = 0; s < ships; ++s) {
            const FoeShape& foe = kFoes[(wave + s) % kFoes.size()];
            const unsigned row = (wave * 37 + s * 23) % 90 + 2;
            const unsigned late = s * 140 + (wave % 3) * 60;
            records += std::string(foe.name) + " " + std::to_string(row) + " " +
                       std::to_string(late) + "\n";
        }
        writeFile(waveFile(wave), records);
    }
    writePlayerShip("Rempart", kFortress);
}

// The most shots the list may hold. The player's eight mounts fire about 90
// shots a second and each enemy mount up to 45 (a disperser's nine-shot
// volley every 200 ms); nothing flies longer than about 3 seconds across the
// window, and the list drains in creation order, so a wave of five ships and
// the player keep far fewer than this alive or waiting behind an older shot.
constexpr std::size_t kMostShots = 2000;
// Memory growth allowed from frame 1000 to the end: the game's own heap must
// come back to what it was (a few vectors may sit at a larger capacity); the
// process as a whole may move by what the allocator keeps for reuse.
constexpr std::size_t kHeapSlack = 256 * 1024;
constexpr std::size_t kResidentSlack = 8 * 1024 * 1024;
constexpr unsigned kKindSampling = 50;

const std::vector<std::string> kShotKinds = {"Gun",    "Cutter", "Disper", "Photo", "Missile",
                                             "Brexit", "Hecto",  "Sniper", "Part"};

// The class of a shot, by the name the compiler gives its type ("5Photo").
std::string shotKind(const Shot& shot) {
    const std::string mangled = typeid(shot).name();
    const std::size_t start = mangled.find_first_not_of("0123456789");
    return start == std::string::npos ? mangled : mangled.substr(start);
}

struct SoakLog {
    std::size_t mostShots = 0;
    unsigned framesWithShots = 0;
    unsigned framesAfterWin = 0;
    std::size_t heapAtBase = 0;
    std::size_t residentAtBase = 0;
    Uint16 waveAtBase = 0;
    std::set<std::string> kinds;
};

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        // The 32-bit tick counter wraps round early in the run: every timer of
        // the game must go on across it.
        FakePlatform::setTicks(0xFFFFFFFFu - 40000);
        writeSoakLevel();
    }

    ScratchDir m_dir;
};

TEST_F(SoakTest, ALongMissionKeepsItsShotsBoundedAndItsMemoryFlat) {
    const unsigned frames = soakFrames();
    FakePlatform::setFrameLimit(frames + 100);
    Game game;
    ASSERT_TRUE(game.init());
    std::srand(2024);
    game.getPlayer().loadShape("Ships/Rempart.txt");

    HitManager& hits = game.getHiter();
    WaveManager& waves = game.getWaver();
    SoakLog log;
    Autopilot pilot(game, frames);
    pilot.watch([&](unsigned frame) {
        const std::deque<Shot*>& shots = hits.getShots();
        log.mostShots = std::max(log.mostShots, shots.size());
        log.framesWithShots += shots.empty() ? 0 : 1;
        log.framesAfterWin += waves.hasWon() ? 1 : 0;
        if (frame % kKindSampling == 0) {
            for (const Shot* shot : shots) {
                log.kinds.insert(shotKind(*shot));
            }
        }
        if (frame == kMemoryBaseFrame) {
            log.heapAtBase = heapInUse() - harnessRecords();
            log.residentAtBase = residentBytes() - harnessRecords();
            log.waveAtBase = waves.getLvl();
        }
    });
    game.rush(kPlanet);
    const std::size_t heapAtEnd = heapInUse() - harnessRecords();
    const std::size_t residentAtEnd = residentBytes() - harnessRecords();

    ASSERT_FALSE(FakePlatform::frameLimitHit());
    ASSERT_EQ(pilot.results().size(), 1u);
    EXPECT_EQ(pilot.results()[0].frames, frames);
    // Busy to the end: waves kept coming, and shots flew in nearly every frame.
    EXPECT_GT(waves.getLvl(), log.waveAtBase);
    EXPECT_EQ(log.framesAfterWin, 0u) << "the level ran out of waves at wave " << waves.getLvl();
    EXPECT_GT(log.framesWithShots, frames * 9 / 10);
    for (const std::string& kind : kShotKinds) {
        EXPECT_EQ(log.kinds.count(kind), 1u) << "no " << kind << " shot flew";
    }

    EXPECT_LE(log.mostShots, kMostShots);
    // The mission's end emptied the list: every shot was given back.
    EXPECT_TRUE(hits.getShots().empty());
    EXPECT_LE(heapAtEnd, log.heapAtBase + kHeapSlack)
        << "heap grew from " << log.heapAtBase << " to " << heapAtEnd << " bytes";
    EXPECT_LE(residentAtEnd, log.residentAtBase + kResidentSlack)
        << "resident memory grew from " << log.residentAtBase << " to " << residentAtEnd
        << " bytes";
    std::cout << "soak: " << frames << " frames, wave " << waves.getLvl() << ", at most "
              << log.mostShots << " shots, heap " << log.heapAtBase << " -> " << heapAtEnd
              << " bytes, resident " << log.residentAtBase << " -> " << residentAtEnd << " bytes"
              << std::endl;
}

} // namespace
