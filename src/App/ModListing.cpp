// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ModListing.h"

#include "Rules/HangarIndex.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"
#include "Text/Tr.h"

#include <vector>

namespace {

// The separator goes in only once there is text before it: "a" and "b" give "a, b", and an empty
// list gives the translated "none" rather than a blank.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? tr("none") : text;
}

// The planet name of a header line, as the game takes it.
std::string planetOf(const std::string& header) {
    // Drops the first two characters; a header of two characters or fewer gives an empty name
    // instead of making substr throw.
    return header.size() > 2 ? header.substr(2) : std::string();
}

// The level vectors run in parallel: entry i of levelDetail, levelMods and levelLoot is the same
// level. Each levelDetail entry must hold at least one line, since front() is taken as its header.
std::vector<std::string> planetsOf(const HangarIndex& index, const std::string& mod) {
    std::vector<std::string> planets;
    for (std::size_t i = 0; i < index.levelDetail.size(); ++i) {
        if (index.levelMods[i] == mod) {
            const std::string& loot = index.levelLoot[i];
            planets.push_back(planetOf(index.levelDetail[i].front()) +
                              (loot.empty() ? "" : trf(" (loot: %1)", {loot})));
        }
    }
    return planets;
}

// Pairs shipNames with shipMods by position, keeping the index's order.
std::vector<std::string> shipsOf(const HangarIndex& index, const std::string& mod) {
    std::vector<std::string> ships;
    for (std::size_t i = 0; i < index.shipNames.size(); ++i) {
        if (index.shipMods[i] == mod) {
            ships.push_back(index.shipNames[i]);
        }
    }
    return ships;
}

// The replacement lines of one mod: those of files under its folder.
std::vector<std::string> replacedBy(const ModFiles& files, const ModFolder& mod) {
    std::vector<std::string> lines;
    // The closing slash keeps a mod at "mods/a" from claiming the lines of "mods/ab".
    const std::string prefix = mod.path + "/";
    for (const std::string& line : files.replacements()) {
        // Searching backwards from position 0 can match only at the very start of the line, so a
        // path that mentions the folder further on is not taken.
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back("  " + line.substr(prefix.size()));
        }
    }
    return lines;
}

} // namespace

std::string modListing() {
    ModFiles files(ModList::read());
    const ModList& mods = files.mods();
    // A copy, handed on to HangarIndex::read, so that what is printed at the end starts with the
    // mod list's own problems.
    std::vector<std::string> problems = mods.problems();
    const HangarIndex index = HangarIndex::read(files, problems);
    std::string text;
    if (mods.enabled().empty()) {
        text += tr("No mods are read: mods/ holds no mod folder that is on.\n");
    } else {
        text += tr("Mods, in the order the game reads them (after the campaign):\n");
    }
    // Numbered from 1 in the order of enabled(), the reading order the heading announces.
    int rank = 1;
    for (const ModFolder& mod : mods.enabled()) {
        text += std::to_string(rank++) + ". " + mod.name + " (" + mod.path + "/)\n";
        text += trf("  planets: %1\n", {joined(planetsOf(index, mod.name))});
        text += trf("  ships: %1\n", {joined(shipsOf(index, mod.name))});
        for (const std::string& line : replacedBy(files, mod)) {
            text += line + "\n";
        }
    }
    if (!mods.disabled().empty()) {
        text += trf("Off in mods/mods.txt: %1\n", {joined(mods.disabled())});
    }
    for (const std::string& problem : problems) {
        text += problem + "\n";
    }
    return text;
}
