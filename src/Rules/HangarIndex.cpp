// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/HangarIndex.h"

#include "Common/Log.h"
#include "Common/RegularFile.h"
#include "Rules/ModFiles.h"
#include "Text/Tr.h"

#include <map>

namespace {

// The name an index line gives, as the hangar shows it: a carriage return
// left by a Windows editor is no part of it.
std::string nameOf(const std::string& line) {
    // The empty test comes first because back() on an empty string is undefined. At most one
    // carriage return is taken off.
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Drops the first two characters, the '>' and the one after it, so "> Mars\r" gives "Mars". The
// size test keeps substr within range: a header of two characters or fewer gives an empty name.
std::string planetOf(const std::string& header) {
    return nameOf(header.size() > 2 ? header.substr(2) : std::string());
}

// Takes the loot line out of a mod's level entry: the item it names, empty for none.
std::string takeLootLine(std::vector<std::string>& entry) {
    const std::string prefix = HangarIndex::kLootPrefix;
    std::string item;
    // Starts after the header, so the entry must have at least one line; groupLevelEntries opens
    // each entry with its header. With several loot lines all are removed and the last one names
    // the item.
    for (auto line = entry.begin() + 1; line != entry.end();) {
        if (line->rfind(prefix, 0) == 0) {
            item = nameOf(line->substr(prefix.size()));
            // erase moves the later lines down and returns the place of the next one, so the
            // iterator is not advanced here; doing so would skip a line.
            line = entry.erase(line);
        } else {
            ++line;
        }
    }
    return item;
}

// The names listed so far, with where each came from.
using Listed = std::map<std::string, std::string>;

// The line about an entry of a mod's index whose name was listed before.
std::string listedAgain(const std::string& path, const char* kind, const std::string& name,
                        const std::string& lister) {
    const bool planet = std::string(kind) == "planet";
    // An empty lister stands for the campaign, as HangarIndex::read enters its names.
    if (lister.empty()) {
        return planet ? trf("%1: the planet \"%2\" is listed by the campaign; not listed again",
                            {path, name})
                      : trf("%1: the ship \"%2\" is listed by the campaign; not listed again",
                            {path, name});
    }
    return planet ? trf("%1: the planet \"%2\" is listed by mod %3; not listed again",
                        {path, name, lister})
                  : trf("%1: the ship \"%2\" is listed by mod %3; not listed again",
                        {path, name, lister});
}

void addModLevels(HangarIndex& index, ModFiles& mods, const ModFolder& mod, Listed& planets,
                  std::vector<std::string>& problems) {
    const std::string path = mod.path + "/Levels/index.txt";
    for (std::vector<std::string>& entry :
         HangarIndex::groupLevelEntries(HangarIndex::readIndexFile(path))) {
        const std::string planet = planetOf(entry.front());
        // The map also holds the planets this same mod has listed so far, so a repeat within one
        // index is reported too, with the mod named as its own earlier lister.
        const auto earlier = planets.find(planet);
        if (earlier != planets.end()) {
            problems.push_back(listedAgain(path, "planet", planet, earlier->second));
            continue;
        }
        planets.emplace(planet, mod.name);
        mods.ownPlanet(planet, mod.name);
        // levelLoot, levelMods and levelDetail grow together, so one position means the same
        // planet in all three. The loot line has to be taken out before the entry is moved away.
        index.levelLoot.push_back(takeLootLine(entry));
        index.levelMods.push_back(mod.name);
        index.levelDetail.push_back(std::move(entry));
    }
}

void addModShips(HangarIndex& index, const ModFolder& mod, Listed& ships,
                 std::vector<std::string>& problems) {
    const std::string path = mod.path + "/Ships/index.txt";
    for (const std::string& line : HangarIndex::readIndexFile(path)) {
        const std::string ship = nameOf(line);
        const auto earlier = ships.find(ship);
        if (earlier != ships.end()) {
            problems.push_back(listedAgain(path, "ship", ship, earlier->second));
            continue;
        }
        ships.emplace(ship, mod.name);
        // Names are compared without their carriage return, but the line is stored as read, like
        // the campaign's ship lines.
        index.shipNames.push_back(line);
        index.shipMods.push_back(mod.name);
    }
}

} // namespace

HangarIndex HangarIndex::read() {
    HangarIndex index;
    index.levelDetail = groupLevelEntries(readIndexFile("Levels/index.txt"));
    index.shipNames = readIndexFile("Ships/index.txt");
    index.shipCpu.assign(index.shipNames.size(), 0);
    index.playerNames = readIndexFile("Saves/index.txt");
    return index;
}

// Names go first to the campaign, then to the enabled mods in their order: whoever lists a name
// first keeps it. The side lists are filled with empty strings for the campaign's entries before
// mods add theirs, which keeps positions matched. Repeats inside the campaign's own lists stay.
HangarIndex HangarIndex::read(ModFiles& mods, std::vector<std::string>& problems) {
    HangarIndex index = read();
    index.levelMods.assign(index.levelDetail.size(), std::string());
    index.levelLoot.assign(index.levelDetail.size(), std::string());
    index.shipMods.assign(index.shipNames.size(), std::string());
    Listed planets;
    for (const std::vector<std::string>& entry : index.levelDetail) {
        planets.emplace(planetOf(entry.front()), std::string());
    }
    Listed ships;
    for (const std::string& line : index.shipNames) {
        ships.emplace(nameOf(line), std::string());
    }
    for (const ModFolder& mod : mods.mods().enabled()) {
        addModLevels(index, mods, mod, planets, problems);
        addModShips(index, mod, ships, problems);
    }
    // Sized again because the mods may have added ships since the first read() set it.
    index.shipCpu.assign(index.shipNames.size(), 0);
    return index;
}

// Lines split at each line feed, byte for byte, as the game's text files
// are; a last line without its line feed still counts.
std::vector<std::string> HangarIndex::readIndexFile(const std::string& path) {
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    const bool whole = RegularFile::readAll(path, kMaxIndexBytes, bytes, status);
    if (status == RegularFile::Status::NotAFile || status == RegularFile::Status::Unreadable) {
        Log::line(trf("%1: not a regular file, read as an empty index", {path}));
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (lines.size() == kMaxIndexLines) {
            Log::line(
                trf("%1:%2: more than %3 lines; the rest is not read",
                    {path, std::to_string(kMaxIndexLines + 1), std::to_string(kMaxIndexLines)}));
            return lines;
        }
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            if (!whole) {
                // When the file was not read whole, this last piece may be half a line, so it is
                // dropped rather than taken for a name.
                break;
            }
            lines.push_back(bytes.substr(start));
            return lines;
        }
        // Blank lines are kept as empty strings, so positions in the result follow the file's line
        // numbers.
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (!whole) {
        Log::line(
            trf("%1:%2: the index is larger than %3 KB; the rest is not read",
                {path, std::to_string(lines.size() + 1), std::to_string(kMaxIndexBytes / 1024)}));
    }
    return lines;
}

std::vector<std::vector<std::string>>
HangarIndex::groupLevelEntries(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '>') {
            entries.emplace_back();
        }
        // Until a '>' line has opened an entry there is no back() to add to. The header itself is
        // added here too, as the entry's first line, so no entry is ever empty.
        if (!entries.empty()) {
            entries.back().push_back(line);
        }
    }
    return entries;
}

// Counts entries, not their content: an index holding one blank line gives one empty ship or pilot
// name and is not an empty list.
bool HangarIndex::hasEmptyList() const {
    return levelDetail.empty() || shipNames.empty() || playerNames.empty();
}
