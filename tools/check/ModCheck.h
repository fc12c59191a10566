// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_MODCHECK_H
#define KORVATH_CHECK_MODCHECK_H

// Checks one mod of a data folder's mods/ the way the game reads it: after
// the campaign and the mods before it in mods/mods.txt. Its level and ship
// indexes (an entry whose name the campaign or another mod already lists is
// never shown), its loot lines, its planets' waves with the enemies they
// name (found in the planet's folder, then in the mod's Enemies/), its
// player's ships, the shared enemies no wave names, and the files it stands
// in for. Run from the data folder: the game's own readers find the files.

#include "Report.h"

#include <set>
#include <string>
#include <vector>

class ModFiles;
struct HangarIndex;

class ModCheck {
public:
    // shownFolder: the data folder as the user named it, for the paths of
    // the findings; mod: the name of the mod's folder in mods/.
    ModCheck(std::string shownFolder, std::string mod);

    // Empty when the mod can be checked; else why not (no such mod folder).
    std::string unreadable() const;
    Report run();

private:
    std::string shown(const std::string& path) const;
    void checkLevelIndex(const HangarIndex& index);
    void checkLootLine(const std::string& path, std::size_t line, const std::string& planet,
                       const std::string& item);
    void checkShipIndex(const HangarIndex& index, const ModFiles& files);
    void checkPlanet(const std::string& planet, const ModFiles& files);
    void checkWave(const std::string& planet, const std::string& wavePath, const ModFiles& files);
    std::string enemyElsewhere(const std::string& ship) const;
    void checkUnusedEnemies();

    std::string m_folder;
    std::string m_mod;
    std::string m_path; // mods/NAME
    Report m_report;
    std::set<std::string> m_checkedShapes;
    std::set<std::string> m_usedEnemies;
    std::vector<std::string> m_planets;
    std::vector<std::string> m_ships;
};

#endif
