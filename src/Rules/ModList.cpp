// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/ModList.h"

#include "Common/TextFile.h"
#include "Text/Tr.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

// A mod's name is one folder's name: nothing that leads elsewhere.
bool isFolderName(const std::string& name) {
    // With a '/' allowed, "../x" would leave the mods folder once joined to its path.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The line without the blanks and carriage return an editor may leave at its ends.
std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    // A line of blanks only ends here, since substr would throw if given npos as its start.
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

ModFolder folderOf(const std::string& folder, const std::string& name) {
    return {name, folder + "/" + name};
}

std::string notAFolderName(const std::string& where, const std::string& name) {
    return where + trf("\"%1\" is not the name of a mod folder", {name});
}

std::string noSuchFolder(const std::string& where, const std::string& folder,
                         const std::string& name) {
    return where + trf("no mod folder %1/%2", {folder, name});
}

// The folders of the mods folder, by name.
std::vector<std::string> foldersIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms keep a missing folder from throwing: the iterator equals end at once
    // and the list stays empty.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) {
            names.push_back(it->path().filename().string());
        }
    }
    // The directory walk has no set order, so sorting makes mods without a line load in the same
    // order each time.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Goes through the order file first, then adds the folders that no line decided. With folders A, B
// and C and the lines "C" and "-A", the enabled mods are C, B and the disabled one is A.
ModList ModList::read(const std::string& folder) {
    ModList list;
    list.m_folder = folder;
    const std::vector<std::string> folders = foldersIn(folder);
    const std::set<std::string> present(folders.begin(), folders.end());
    std::set<std::string> decided;
    const std::string orderPath = folder + "/" + kOrderFile;
    const std::vector<std::string> lines = readLines(orderPath);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const bool off = line[0] == '-';
        // Trimmed again after the dash, so "- Foo" names Foo; a lone "-" leaves an empty name,
        // which is reported below.
        const std::string name = trimmed(off ? line.substr(1) : line);
        const std::string where = orderPath + ":" + std::to_string(i + 1) + ": ";
        if (!isFolderName(name)) {
            list.m_problems.push_back(notAFolderName(where, name));
            continue;
        }
        // Recorded before the folder is looked for, so a missing name that is repeated is reported
        // only once.
        if (!decided.insert(name).second) {
            continue; // the first line about a mod decides
        }
        if (present.count(name) == 0) {
            // Turning off a mod that has no folder is already fulfilled, so it is no problem to
            // report.
            if (!off) {
                list.m_problems.push_back(noSuchFolder(where, folder, name));
            }
            continue;
        }
        if (off) {
            list.m_disabled.push_back(name);
        } else {
            list.m_enabled.push_back(folderOf(folder, name));
        }
    }
    for (const std::string& name : folders) {
        if (decided.count(name) == 0) {
            list.m_enabled.push_back(folderOf(folder, name));
        }
    }
    std::sort(list.m_disabled.begin(), list.m_disabled.end());
    return list;
}

int ModList::positionOf(const std::string& name) const {
    for (std::size_t i = 0; i < m_enabled.size(); ++i) {
        if (m_enabled[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// For enabled mods A, B, C, asking for B gives A, B. A name that is not enabled never stops the
// loop, so D gives A, B, C, D. Neither the name nor its folder is checked here, and the new list
// carries no disabled mods or problems.
ModList ModList::through(const std::string& name) const {
    ModList list;
    list.m_folder = m_folder;
    for (const ModFolder& mod : m_enabled) {
        if (mod.name == name) {
            break;
        }
        list.m_enabled.push_back(mod);
    }
    list.m_enabled.push_back({name, m_folder + "/" + name});
    return list;
}
