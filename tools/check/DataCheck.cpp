#include "DataCheck.h"

#include "CheckTables.h"
#include "HangarIndex.h"
#include "OddBytes.h"
#include "SaveFile.h"
#include "SaveNumbers.h"
#include "TextFile.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

const char* const kLevelIndex = "Levels/index.txt";
const char* const kShipIndex = "Ships/index.txt";
const char* const kPilotIndex = "Saves/index.txt";
const char* const kIndexFailure = "the game writes \"Problème de lecture d'un index.\" and quits";

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string plural(std::size_t n, const std::string& word, const std::string& words = "") {
    return std::to_string(n) + " " + (n == 1 ? word : words.empty() ? word + "s" : words);
}

std::string weaponsInWords(const ShapeInfo& info) {
    std::string words;
    for (int id = 0; id < kWeaponCount; ++id) {
        const std::size_t n = info.mounts[static_cast<std::size_t>(id)];
        if (n == 0) {
            continue;
        }
        words += (words.empty() ? "" : ", ") + std::string(weaponName(id)) + " ([" +
                 mountCodeOf(id) + ") x" + std::to_string(n);
    }
    return words.empty() ? "none" : words;
}

// One ship in the summary: size, CPU need, weapons and shield.
std::string shapeInWords(const ShapeInfo& info) {
    if (!info.found) {
        return "shape file missing";
    }
    std::string words = std::to_string(info.width) + " x " + std::to_string(info.height) + " cells";
    if (!info.loaded) {
        return words + ", too large to load";
    }
    words += ", CPU need " + std::to_string(info.cpu) + ", weapons: " + weaponsInWords(info) +
             ", shield: " + (info.shieldCells == 0 ? "none" : plural(info.shieldCells, "cell"));
    if (info.lasers > 0) {
        words += ", " + plural(info.lasers, "laser");
    }
    if (!info.alive) {
        words += " (dead from the start)";
    }
    return words;
}

// The enemies of a wave in file order, "Larve x3, Frelon x1".
std::string waveInWords(const std::vector<WaveRecord>& records) {
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const WaveRecord& record : records) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == record.shipName; });
        if (it == counts.end()) {
            counts.emplace_back(record.shipName, 1);
        } else {
            ++it->second;
        }
    }
    std::string words;
    for (const auto& [name, n] : counts) {
        words += (words.empty() ? "" : ", ") + name + " x" + std::to_string(n);
    }
    return words;
}

std::string profileInWords(const SaveProfile& profile) {
    std::string words = "CPU " + std::to_string(profile.cpuLoad) + ", " +
                        plural(profile.winNumber, "victory", "victories") + ", shield " +
                        (profile.flags[0] ? "yes" : "no") + ", weapons:";
    std::string weapons;
    for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
        if (profile.flags[static_cast<std::size_t>(id)]) {
            weapons += std::string(weapons.empty() ? " " : ", ") + weaponName(id);
        }
    }
    return words + (weapons.empty() ? " none" : weapons);
}

} // namespace

DataCheck::DataCheck(std::string folder) : m_folder(std::move(folder)) {}

Report DataCheck::run() {
    const std::vector<Planet> planets = checkLevelIndex();
    std::set<std::string> seen;
    for (const Planet& planet : planets) {
        if (seen.insert(planet.name).second) {
            checkPlanet(planet);
        }
    }
    checkShips();
    checkPilots();
    checkLoot(planets);
    checkShipsCanBeFlown();

    summarise("Ships (" + pathOf(kShipIndex) + "):", m_shipSummary);
    summarise("Planets (" + pathOf(kLevelIndex) + "):", m_planetSummary);
    summarise("Pilots (" + pathOf(kPilotIndex) + "):", m_pilotSummary);
    return m_report;
}

void DataCheck::summarise(const std::string& title, const std::vector<std::string>& lines) {
    m_report.summary(title);
    for (const std::string& line : lines) {
        m_report.summary(line);
    }
}

std::string DataCheck::pathOf(const std::string& relative) const {
    if (m_folder.empty() || m_folder == ".") {
        return relative;
    }
    return m_folder.back() == '/' ? m_folder + relative : m_folder + "/" + relative;
}

std::vector<std::string> DataCheck::readIndex(const std::string& relative, const char* what,
                                              const char* entry) {
    const std::string path = pathOf(relative);
    if (!isFile(path)) {
        m_report.error(path, 0, std::string("the ") + what + " is missing: " + kIndexFailure);
        return {};
    }
    std::vector<std::string> lines = readLines(path);
    if (lines.empty()) {
        m_report.error(path, 0,
                       std::string("the ") + what + " holds no " + entry + ": " + kIndexFailure);
    }
    return lines;
}

void DataCheck::reportOddBytes(const std::string& path, std::size_t line, const std::string& text) {
    const OddByteScan scan = scanOddBytes(text);
    for (std::size_t k = 0; k < kOddByteKinds; ++k) {
        if (scan.column[k] != 0) {
            m_report.warning(path, line,
                             "column " + std::to_string(scan.column[k]) + ": " +
                                 oddByteMessage(static_cast<OddByte>(k), scan.byte[k], false));
        }
    }
}

const ShapeInfo& DataCheck::shape(const std::string& relative, bool ally) {
    const auto key = std::make_pair(relative, ally);
    auto it = m_shapes.find(key);
    if (it != m_shapes.end()) {
        return it->second;
    }
    const std::string path = pathOf(relative);
    ShapeInfo info = ShapeCheck(path, ally).check(m_report);
    if (!ally && info.loaded && info.width < kMinEnemyColumns) {
        m_report.warning(path, 0,
                         "the enemy ship is " + plural(info.width, "column") +
                             " wide: fast shots can pass through a ship narrower than " +
                             std::to_string(kMinEnemyColumns) + " columns");
    }
    return m_shapes.emplace(key, info).first->second;
}

std::vector<DataCheck::Planet> DataCheck::checkLevelIndex() {
    const std::string path = pathOf(kLevelIndex);
    const std::vector<std::string> lines = readIndex(kLevelIndex, "level index", "line");
    std::vector<Planet> planets;
    std::size_t orphans = 0;
    std::size_t firstOrphan = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        reportOddBytes(path, i + 1, line);
        const bool header = !line.empty() && line[0] == '>';
        if (header) {
            checkHeader(line, i + 1, planets);
        } else if (planets.empty() && !line.empty()) {
            firstOrphan = firstOrphan == 0 ? i + 1 : firstOrphan;
            ++orphans;
        }
    }
    if (orphans > 0) {
        m_report.warning(path, firstOrphan,
                         "text before the first level header (a line starting with '>') "
                         "belongs to no level, and the hangar never shows it (" +
                             plural(orphans, "line") + ")");
    }
    // The game's own grouping decides whether there is any level at all.
    if (!lines.empty() && HangarIndex::groupLevelEntries(lines).empty()) {
        m_report.error(path, 0,
                       std::string("the level index holds no level header (a line starting "
                                   "with '>'): ") +
                           kIndexFailure);
    }
    return planets;
}

void DataCheck::checkHeader(const std::string& header, std::size_t line,
                            std::vector<Planet>& planets) {
    const std::string path = pathOf(kLevelIndex);
    // The planet name is the header without its '>' and one separator.
    if (header.size() <= 2) {
        m_report.error(path, line,
                       "the level header names no planet: write '>', a space, then the "
                       "planet name");
        return;
    }
    const std::string planet = header.substr(2);
    if (header[1] != ' ') {
        m_report.warning(path, line,
                         std::string("the character after '>' is a separator, dropped from "
                                     "the name: the planet is '") +
                             planet + "'");
    }
    planets.push_back({planet, line});
}

void DataCheck::checkPlanet(const Planet& planet) {
    const std::string folder = pathOf("Levels/" + planet.name);
    if (!isFolder(folder)) {
        m_report.error(pathOf(kLevelIndex), planet.line,
                       "planet '" + planet.name + "': its folder " + folder +
                           " is missing, so its mission is won at once, with no wave");
        m_planetSummary.push_back("  " + planet.name + ": folder missing");
        return;
    }
    std::vector<std::string> waveLines;
    const int firstUnplayed = checkWaves(planet, waveLines);
    checkStrayWaveFiles(planet, firstUnplayed);

    m_planetSummary.push_back("  " + planet.name + ": " + plural(waveLines.size(), "wave"));
    m_planetSummary.insert(m_planetSummary.end(), waveLines.begin(), waveLines.end());
    std::set<std::string> listed;
    for (const auto& [key, info] : m_shapes) {
        const std::string prefix = "Levels/" + planet.name + "/";
        if (key.second || key.first.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string name =
            key.first.substr(prefix.size(), key.first.size() - prefix.size() - 4);
        if (info.found && listed.insert(name).second) {
            m_planetSummary.push_back("    enemy " + name + ": " + shapeInWords(info));
        }
    }
}

int DataCheck::checkWaves(const Planet& planet, std::vector<std::string>& waveLines) {
    const std::string folder = "Levels/" + planet.name + "/";
    for (int wave = 1; wave <= kLastWave; ++wave) {
        const std::string wavePath = pathOf(folder + waveFileName(wave));
        std::vector<WaveRecord> records;
        if (!WaveFile(wavePath).read(records, m_report)) {
            if (wave == 1) {
                m_report.error(pathOf(kLevelIndex), planet.line,
                               "planet '" + planet.name + "' has no first wave file " + wavePath +
                                   ": its mission is won at once");
            }
            return wave;
        }
        if (records.empty()) {
            if (wave == 1) {
                m_report.error(wavePath, 0,
                               "the first wave holds no foe record: the mission is won at once");
            } else {
                m_report.warning(wavePath, 0,
                                 "the wave holds no foe record: the level ends after wave " +
                                     std::to_string(wave - 1));
            }
            return wave;
        }
        checkWaveRecords(planet, wavePath, records);
        waveLines.push_back("    wave " + std::to_string(wave) + " (" + waveFileName(wave) +
                            "): " + waveInWords(records));
    }
    return kLastWave + 1;
}

void DataCheck::checkWaveRecords(const Planet& planet, const std::string& wavePath,
                                 const std::vector<WaveRecord>& records) {
    for (const WaveRecord& record : records) {
        const std::string relative = "Levels/" + planet.name + "/" + record.shipName + ".txt";
        const ShapeInfo& info = shape(relative, false);
        if (!info.found) {
            m_report.error(wavePath, record.line,
                           "enemy ship '" + record.shipName + "': its shape file " +
                               pathOf(relative) +
                               " is missing, so the ship is empty and dead from the start");
            continue;
        }
        if (!info.loaded) {
            continue;
        }
        // The game places the top edge at shipPos percent of the placement height.
        const auto top = static_cast<Sint16>(record.shipPos * kPlacementHeight / 100);
        const int height = static_cast<int>(info.height) * kCellPixels;
        if (top >= kWindowHeight || top + height <= 0) {
            m_report.warning(wavePath, record.line,
                             "enemy ship '" + record.shipName + "' at position " +
                                 std::to_string(record.shipPos) + " has its top edge at y " +
                                 std::to_string(top) +
                                 ", wholly outside the window: the player's ship cannot face "
                                 "it, and it will get past the right edge");
        }
    }
}

void DataCheck::checkStrayWaveFiles(const Planet& planet, int firstUnplayed) {
    const std::string folder = pathOf("Levels/" + planet.name);
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= 6 && name.compare(0, 2, "w_") == 0 &&
            name.compare(name.size() - 4, 4, ".txt") == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = (fs::path(folder) / name).string();
        const std::string middle = name.substr(2, name.size() - 6);
        const int wave = middle.size() == 1 ? static_cast<unsigned char>(middle[0]) - '0' : 0;
        if (wave < 1 || wave > kLastWave) {
            m_report.warning(path, 0,
                             "not a wave file name the game reads: waves 1 to 9 are w_1.txt to "
                             "w_9.txt, wave 10 is w_:.txt, wave 11 w_;.txt, and so on");
        } else if (wave > firstUnplayed) {
            m_report.warning(
                path, 0,
                "wave " + std::to_string(wave) + " is never played: the waves end at wave " +
                    std::to_string(firstUnplayed - 1) + ", before " + waveFileName(firstUnplayed));
        }
    }
}

void DataCheck::checkShips() {
    const std::string index = pathOf(kShipIndex);
    const std::vector<std::string> names = readIndex(kShipIndex, "ship index", "ship name");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        reportOddBytes(index, i + 1, name);
        if (name.empty()) {
            m_report.error(index, i + 1,
                           "empty line: a ship with no name, whose shape file would be "
                           "Ships/.txt");
            continue;
        }
        const std::string relative = "Ships/" + name + ".txt";
        const ShapeInfo& info = shape(relative, true);
        m_shipSummary.push_back("  " + name + ": " + shapeInWords(info));
        if (!info.found) {
            m_report.error(index, i + 1,
                           "ship '" + name + "': its shape file " + pathOf(relative) +
                               " is missing, so the hangar shows an empty ship, dead from the "
                               "start");
            continue;
        }
        m_playerShips.push_back({name, relative});
    }
}

void DataCheck::checkPilots() {
    const std::string index = pathOf(kPilotIndex);
    const std::vector<std::string> names = readIndex(kPilotIndex, "pilot index", "pilot name");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        reportOddBytes(index, i + 1, name);
        if (!isSafePilotName(name)) {
            m_report.error(index, i + 1,
                           "pilot name '" + name +
                               "' would put the save file outside the Saves folder: the game "
                               "neither reads nor writes this pilot's profile");
            continue;
        }
        const std::string savePath = pathOf("Saves/" + name + ".txt");
        const SaveProfile profile = SaveFile(savePath).check(m_report);
        if (!profile.found) {
            std::string message = "pilot '" + name + "' has no save file ";
            message += savePath;
            message += ": the hangar shows it with the values of the pilot shown before, and its "
                       "first mission writes the file";
            m_report.warning(index, i + 1, message);
            m_pilotSummary.push_back("  " + name + ": no save file");
            continue;
        }
        if (profile.valuesRead >= 1) {
            m_highestPilotCpu = std::max(m_highestPilotCpu, profile.cpuLoad);
        }
        m_pilotSummary.push_back("  " + name + ": " + profileInWords(profile));
    }
}

void DataCheck::checkLoot(const std::vector<Planet>& planets) {
    const std::string index = pathOf(kLevelIndex);
    std::set<std::string> inIndex;
    for (const Planet& planet : planets) {
        if (!inIndex.insert(planet.name).second) {
            continue;
        }
        if (planet.name != kPracticePlanet && lootOf(planet.name) == nullptr) {
            m_report.warning(index, planet.line,
                             "planet '" + planet.name +
                                 "' has no loot: winning it counts a victory but unlocks "
                                 "nothing (the loot planets are fixed in the game)");
        }
    }
    if (planets.empty()) {
        return;
    }
    for (const Loot& loot : kLootTable) {
        if (inIndex.count(loot.planet) == 0) {
            m_report.warning(index, 0,
                             std::string("loot planet '") + loot.planet +
                                 "' is not in the level index: its loot (" + lootInWords(loot) +
                                 ") can never be won");
        }
    }
}

void DataCheck::checkShipsCanBeFlown() {
    const Uint32 reachable = std::max(highestLootCpu(), m_highestPilotCpu);
    for (const PlayerShip& ship : m_playerShips) {
        const ShapeInfo& info = shape(ship.path, true);
        if (!info.loaded) {
            continue;
        }
        const std::string path = pathOf(ship.path);
        for (int id = kFirstMountedWeapon; id < kWeaponCount; ++id) {
            const auto k = static_cast<std::size_t>(id);
            if (info.mounts[k] > 0 && !weaponCanBeEarned(id)) {
                m_report.warning(path, info.firstMountLine[k],
                                 std::string("the ship mounts ") + weaponName(id) +
                                     ", which no planet's loot unlocks: only a pilot whose save "
                                     "file has it can fly this ship");
            }
        }
        if (info.cpu > reachable) {
            m_report.warning(path, 0,
                             "the ship needs " + std::to_string(info.cpu) +
                                 " CPU, more than any loot or pilot's save gives (" +
                                 std::to_string(reachable) + "): no pilot can fly it");
        }
    }
}
