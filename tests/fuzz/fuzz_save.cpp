// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the pilot save reader: any bytes as a save file load without harm,
// and what was loaded, saved and loaded again gives the same profile.

#include "FuzzSupport.h"
#include "Score.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Profile {
    Uint32 cpu;
    Uint32 wins;
    bool shield;
    bool weapons[9];
};

Profile snapshot(Score& score) {
    Profile p{score.getCpuLoad(), score.getWinNumber(), score.hasShield(), {}};
    for (int id = 0; id < 9; ++id) {
        p.weapons[id] = score.hasWeapon(id);
    }
    return p;
}

bool same(const Profile& a, const Profile& b) {
    if (a.cpu != b.cpu || a.wins != b.wins || a.shield != b.shield) {
        return false;
    }
    for (int id = 0; id < 9; ++id) {
        if (a.weapons[id] != b.weapons[id]) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("save");
    writeBytes("Saves/Fuzz.txt", data, size);
    Score first;
    first.load("Fuzz");
    const Profile loaded = snapshot(first);
    first.save();
    Score second;
    second.load("Fuzz");
    if (!same(loaded, snapshot(second))) {
        std::abort();
    }
    return 0;
}
