// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/DataFiles.h"

#include "Common/RegularFile.h"
#include "Replay/Fnv.h"
#include "Rules/HangarIndex.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

// A level folder holds a few dozen small files; a file beyond this is
// fingerprinted by its first bytes only.
constexpr std::size_t kMostBytes = 1U << 22U;
// The listing of one folder stops at this many names; the level's folder and the shared enemies'
// folder are counted apart.
constexpr std::size_t kMostLevelFiles = 1000;

// A FIFO or a device among the data is no data file: never waited on.
bool fingerprint(const std::string& path, DataFile& file) {
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    RegularFile::readAll(path, kMostBytes, bytes, status);
    // On any status but Open, file is left as it was, so callers use it only after true.
    if (status != RegularFile::Status::Open) {
        return false;
    }
    Fnv hash;
    // Only the content is hashed; the path is kept beside it and compared on its own.
    hash.addBytes(bytes);
    file.path = path;
    file.hash = hash.value();
    return true;
}

std::vector<std::string> levelFileNames(const std::string& planet, const std::string& levelFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = levelFolder;
    // The error_code forms answer false for a missing folder instead of throwing, so it simply has
    // no files.
    if (planet.empty() || !std::filesystem::is_directory(folder, ec)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (names.size() == kMostLevelFiles) {
            break;
        }
        if (entry.is_regular_file(ec)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no set order; sorting makes the result the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The pointer leads into files itself and holds only while that vector is unchanged.
const DataFile* findFile(const std::vector<DataFile>& files, const std::string& path) {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&path](const DataFile& file) { return file.path == path; });
    return found != files.end() ? &*found : nullptr;
}

} // namespace

std::vector<DataFile> missionDataFiles(const std::string& planet, const std::string& ship) {
    std::vector<DataFile> files;
    DataFile file;
    // The files the game reads, a mod's where it has them.
    ModFiles mods(ModList::read());
    std::vector<std::string> unsaid;
    HangarIndex::read(mods, unsaid);
    const std::string folder = mods.planetFolder(planet);
    for (const std::string& name : levelFileNames(planet, folder)) {
        // Folder and name are joined as they are, so planetFolder's text has to end with its
        // separator; the same goes for the shared folder below.
        if (fingerprint(folder + name, file)) {
            files.push_back(file);
        }
    }
    // A mod planet's shared enemies are its files too.
    const std::string shared = mods.sharedEnemyFolder(planet);
    if (!shared.empty()) {
        for (const std::string& name : levelFileNames(planet, shared)) {
            if (fingerprint(shared + name, file)) {
                files.push_back(file);
            }
        }
    }
    if (fingerprint(mods.pathOf("Ships/" + ship + ".txt"), file)) {
        files.push_back(file);
    }
    return files;
}

// Paths are matched as exact text. With a and b recorded, and now a the same, b with another hash
// and c added, the result is b, then c. A file now read from another path is listed twice: the old
// path as missing, the new one as added.
std::vector<std::string> changedDataFiles(const std::vector<DataFile>& recorded,
                                          const std::vector<DataFile>& now) {
    std::vector<std::string> changed;
    for (const DataFile& then : recorded) {
        const DataFile* current = findFile(now, then.path);
        if (current == nullptr || current->hash != then.hash) {
            changed.push_back(then.path);
        }
    }
    // The first loop sees only recorded paths, so files added since need this second pass.
    for (const DataFile& current : now) {
        if (findFile(recorded, current.path) == nullptr) {
            changed.push_back(current.path);
        }
    }
    return changed;
}
