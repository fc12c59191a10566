// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_HANGARINDEX_H
#define KORVATH_RULES_HANGARINDEX_H

// The hangar's three lists, read afresh from the index files on every visit:
// the level entries (each a header line and its description), the ship names
// with the CPU need of each ship once it has been shown, and the pilot names.

#include <cstdint>
#include <string>
#include <vector>

struct HangarIndex {
    // Reads Levels/index.txt, Ships/index.txt and Saves/index.txt.
    static HangarIndex read();
    // Groups the level index's lines into entries, each opened by a header
    // line starting with '>'. Lines before the first header belong to no entry.
    static std::vector<std::vector<std::string>>
    groupLevelEntries(const std::vector<std::string>& lines);

    // True when one of the three lists has nothing in it.
    bool hasEmptyList() const;

    std::vector<std::vector<std::string>> levelDetail;
    std::vector<std::string> shipNames;
    // 0 for a ship whose CPU need has not been computed yet.
    std::vector<std::uint32_t> shipCpu;
    std::vector<std::string> playerNames;
};

#endif
