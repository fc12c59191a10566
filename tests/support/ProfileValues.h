// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_PROFILEVALUES_H
#define KORVATH_TESTS_PROFILEVALUES_H

// A pilot's profile as its eleven save values, for the tests of saves: what
// a profile holds, the save file's text of such values, and what the working
// folder holds after a save (so that nothing but the save is left behind).

#include "Score.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

using ProfileValues = std::array<Uint32, 11>;

// A new pilot's profile: 40 CPU, no victory, no shield, the Gun.
constexpr ProfileValues kNewPilotValues = {40, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

inline ProfileValues valuesOf(Score& score) {
    ProfileValues v{};
    v[0] = score.getCpuLoad();
    v[1] = score.getWinNumber();
    v[2] = score.hasShield() ? 1 : 0;
    for (int id = 1; id <= 8; ++id) {
        v[static_cast<std::size_t>(id + 2)] = score.hasWeapon(id) ? 1 : 0;
    }
    return v;
}

// The save file's text: one value a line.
inline std::string saveText(const ProfileValues& v) {
    std::string text;
    for (Uint32 value : v) {
        text += std::to_string(value) + "\n";
    }
    return text;
}

// Every file and folder under the working directory, links as links.
inline std::set<std::string> treeOfWorkingDir() {
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        entries.insert(entry.path().lexically_normal().string());
    }
    return entries;
}

#endif
