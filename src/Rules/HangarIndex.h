// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_HANGARINDEX_H
#define KORVATH_RULES_HANGARINDEX_H

// The hangar's three lists, read afresh from the index files on every visit:
// the level entries (each a header line and its description), the ship names
// with the CPU need of each ship once it has been shown, and the pilot names.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ModFiles;

struct HangarIndex {
    // Reads Levels/index.txt, Ships/index.txt and Saves/index.txt.
    static HangarIndex read();
    // The campaign's lists, then each mod's entries in the mods' order. A
    // name already listed is not listed again; a mod's level entry loses its
    // loot line to levelLoot. Each mod planet is told to mods, and what
    // cannot be taken goes to problems, one line each.
    static HangarIndex read(ModFiles& mods, std::vector<std::string>& problems);
    // A mod's level entry line naming the planet's loot: "loot: " and an item.
    static constexpr const char* kLootPrefix = "loot: ";
    // The most an index file holds: lines and bytes. What lies beyond is not
    // read, and said on standard error with the file and the line.
    static constexpr std::size_t kMaxIndexLines = 10000;
    static constexpr std::size_t kMaxIndexBytes = 1024 * 1024;
    // The lines of one index file, within those bounds; a file that is not a
    // regular file (a FIFO, a device) reads as empty, and is said to be so.
    static std::vector<std::string> readIndexFile(const std::string& path);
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
    // With mods: the mod of each level entry and of each ship, empty for the
    // campaign's; the item a mod's loot line names for each level entry,
    // empty for none. Without mods these stay empty.
    std::vector<std::string> levelMods;
    std::vector<std::string> shipMods;
    std::vector<std::string> levelLoot;
};

#endif
