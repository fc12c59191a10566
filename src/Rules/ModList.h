// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_MODLIST_H
#define KORVATH_RULES_MODLIST_H

// The mods beside the campaign: the folders of mods/ in the game's working
// directory, in the order of mods/mods.txt. A line of mods.txt names a mod
// to read; a line "-NAME" turns that mod off; blank lines and lines starting
// with '#' say nothing. Mods that mods.txt does not name are read after the
// named ones, by name, so that a mod dropped into the folder works at once.
// The game and korvath-check read the list the same way.

#include <string>
#include <vector>

// One mod folder: its name and where it lies.
struct ModFolder {
    std::string name;
    std::string path; // "mods/NAME", or under the folder given to read()
};

class ModList {
public:
    // The folder of the mods, in the working directory.
    static constexpr const char* kFolder = "mods";
    static constexpr const char* kOrderFile = "mods.txt";

    // Reads the mods of folder (default: mods/ of the working directory).
    // No folder: no mods, and nothing said.
    static ModList read(const std::string& folder = kFolder);

    // The mods that are read, in their order.
    const std::vector<ModFolder>& enabled() const { return m_enabled; }
    // The mods turned off by a "-NAME" line, by name.
    const std::vector<std::string>& disabled() const { return m_disabled; }
    // What mods.txt asks that cannot be done (a name with no folder, a name
    // that is no folder name), one line each, for standard error.
    const std::vector<std::string>& problems() const { return m_problems; }
    // Where the enabled mod of that name stands in the order; -1 for none.
    int positionOf(const std::string& name) const;
    // The mods read before the named one, then that one, even when it is
    // off: what a check of that mod reads beside the campaign. Its folder
    // is found in the folder the list was read from.
    ModList through(const std::string& name) const;

private:
    std::string m_folder;
    std::vector<ModFolder> m_enabled;
    std::vector<std::string> m_disabled;
    std::vector<std::string> m_problems;
};

#endif
