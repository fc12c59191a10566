// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_MODFILES_H
#define KORVATH_RULES_MODFILES_H

// Where the game finds each data file once mods are read: a file of a mod's
// Levels/, Ships/ or Sounds/ stands for the file of the same name of the
// campaign and of every mod before it, and the last mod holding it wins. A
// mod's own planets find their enemy shapes in the planet's folder first,
// then in the mod's Enemies/ folder, so that its planets can share them; the
// campaign's planets look nowhere else than their folder. Without mods,
// every path is the designed one, untouched.

#include "Rules/ModList.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class ModFiles {
public:
    // The folders whose files a mod may stand in for.
    static constexpr const char* kDataFolders[] = {"Levels", "Ships", "Sounds"};
    // A mod's shapes of enemies shared by its planets.
    static constexpr const char* kEnemyFolder = "Enemies";

    // No mods: every path as designed.
    ModFiles() = default;
    // Every file of the enabled mods, in their order.
    explicit ModFiles(const ModList& mods);

    const ModList& mods() const { return m_mods; }
    bool empty() const { return m_mods.enabled().empty(); }

    // The path to read for a path of the campaign's form ("Ships/Viper.txt"):
    // the file of the last mod holding it, else the path itself.
    std::string pathOf(const std::string& relative) const;
    // The mod whose file pathOf gives; empty for the campaign's.
    std::string modOf(const std::string& relative) const;

    // The planet is one of that mod's (its level index lists it).
    void ownPlanet(const std::string& planet, const std::string& mod);
    // The mod whose level index lists the planet; empty for the campaign's.
    std::string planetMod(const std::string& planet) const;
    // The planet's folder, ending in '/': a mod planet's in its mod, unless a
    // later mod's files stand for its first wave.
    std::string planetFolder(const std::string& planet) const;
    // The wave file of the planet's wave character.
    std::string wavePath(const std::string& planet, char wave) const;
    // The shape of an enemy named in the planet's wave files.
    std::string enemyShapePath(const std::string& planet, const std::string& ship) const;
    // The folder, ending in '/', of the shared enemies a mod planet may fly:
    // its mod's Enemies/; empty for the campaign's planets.
    std::string sharedEnemyFolder(const std::string& planet) const;

    // One line for each file a mod stands in for, saying whose it replaces.
    const std::vector<std::string>& replacements() const { return m_replacements; }
    // The replacement lines not yet in told, which takes them in.
    std::vector<std::string> untold(std::set<std::string>& told) const;

private:
    void addFolder(std::size_t mod, const std::string& folder);

    ModList m_mods;
    // By path of the campaign's form, the mod (its place in the order) whose
    // file stands for it.
    std::map<std::string, std::size_t> m_owner;
    std::map<std::string, std::string> m_planetMods;
    std::vector<std::string> m_replacements;
};

#endif
