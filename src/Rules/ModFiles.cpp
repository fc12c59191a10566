// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/ModFiles.h"
#include "Text/Tr.h"

#include <filesystem>
#include <system_error>

namespace {

// A mod's own index lists its entries; it is never a file that stands for another's.
bool isIndex(const std::string& relative) {
    return relative == "Levels/index.txt" || relative == "Ships/index.txt";
}

// The line about a mod's file standing for another: of an earlier mod's
// folder, or of the campaign's when earlier is empty.
std::string replacementLine(const std::string& modPath, const std::string& relative,
                            const std::string& earlier) {
    const std::string mine = modPath + "/" + relative;
    return earlier.empty() ? trf("%1 replaces the campaign's %2", {mine, relative})
                           : trf("%1 replaces %2", {mine, earlier + "/" + relative});
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

ModFiles::ModFiles(const ModList& mods) : m_mods(mods) {
    for (std::size_t mod = 0; mod < m_mods.enabled().size(); ++mod) {
        for (const char* folder : kDataFolders) {
            addFolder(mod, folder);
        }
    }
}

// Files in a stable order (the walk's own order is the file system's), so
// that the lines about them come the same way every time.
void ModFiles::addFolder(std::size_t mod, const std::string& folder) {
    const ModFolder& owner = m_mods.enabled()[mod];
    const std::filesystem::path root = owner.path + "/" + folder;
    std::error_code ec;
    std::set<std::string> found;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_regular_file(kind)) {
            found.insert(folder + "/" + it->path().lexically_relative(root).generic_string());
        }
    }
    for (const std::string& relative : found) {
        if (isIndex(relative)) {
            continue;
        }
        const auto earlier = m_owner.find(relative);
        if (earlier != m_owner.end()) {
            m_replacements.push_back(
                replacementLine(owner.path, relative, m_mods.enabled()[earlier->second].path));
        } else if (isRegularFile(relative)) {
            m_replacements.push_back(replacementLine(owner.path, relative, std::string()));
        }
        m_owner[relative] = mod;
    }
}

std::string ModFiles::pathOf(const std::string& relative) const {
    const auto found = m_owner.find(relative);
    return found == m_owner.end() ? relative
                                  : m_mods.enabled()[found->second].path + "/" + relative;
}

std::string ModFiles::modOf(const std::string& relative) const {
    const auto found = m_owner.find(relative);
    return found == m_owner.end() ? std::string() : m_mods.enabled()[found->second].name;
}

void ModFiles::ownPlanet(const std::string& planet, const std::string& mod) {
    m_planetMods.emplace(planet, mod);
}

std::string ModFiles::planetMod(const std::string& planet) const {
    const auto found = m_planetMods.find(planet);
    return found == m_planetMods.end() ? std::string() : found->second;
}

std::string ModFiles::planetFolder(const std::string& planet) const {
    const std::string designed = "Levels/" + planet + "/";
    const std::string firstWave = wavePath(planet, '1');
    if (firstWave != designed + "w_1.txt") {
        return firstWave.substr(0, firstWave.size() - std::string("w_1.txt").size());
    }
    const int mod = m_mods.positionOf(planetMod(planet));
    return mod < 0 ? designed
                   : m_mods.enabled()[static_cast<std::size_t>(mod)].path + "/" + designed;
}

std::string ModFiles::wavePath(const std::string& planet, char wave) const {
    return pathOf("Levels/" + planet + "/w_" + wave + ".txt");
}

// A shape missing from both places stays the designed path: the enemy is
// then the dead, empty ship a missing shape always makes.
std::string ModFiles::enemyShapePath(const std::string& planet, const std::string& ship) const {
    const std::string designed = "Levels/" + planet + "/" + ship + ".txt";
    std::string inPlanet = pathOf(designed);
    const int mod = m_mods.positionOf(planetMod(planet));
    if (mod < 0 || isRegularFile(inPlanet)) {
        return inPlanet;
    }
    const std::string shared = sharedEnemyFolder(planet) + ship + ".txt";
    return isRegularFile(shared) ? shared : inPlanet;
}

std::string ModFiles::sharedEnemyFolder(const std::string& planet) const {
    const int mod = m_mods.positionOf(planetMod(planet));
    if (mod < 0) {
        return std::string();
    }
    return m_mods.enabled()[static_cast<std::size_t>(mod)].path + "/" + kEnemyFolder + "/";
}

std::vector<std::string> ModFiles::untold(std::set<std::string>& told) const {
    std::vector<std::string> lines;
    for (const std::string& line : m_replacements) {
        if (told.insert(line).second) {
            lines.push_back(line);
        }
    }
    return lines;
}
