// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_DATACHECK_H
#define KORVATH_CHECK_DATACHECK_H

// Checks a whole data folder the way the game reads it: the three index
// files, every planet's folder and wave files with the enemy ships they name,
// the player's ships, the pilots' save files, the planets of the index
// against the loot table, the files that nothing reads, and the sounds. It
// reports each problem with its file, line and column, with a hint when a
// missing name is close to one that exists, and sums up what it read.

#include "Report.h"
#include "ShapeCheck.h"
#include "WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The three index files of a data folder.
enum class IndexFile { Levels, Ships, Pilots };

class DataCheck {
public:
    // folder: the game's working directory, holding Levels/, Ships/ and Saves/.
    explicit DataCheck(std::string folder);

    Report run();

private:
    // A planet named by a header line of the level index.
    struct Planet {
        std::string name;
        std::size_t line;
    };
    struct PlayerShip {
        std::string name;
        std::string path;
    };

    std::string pathOf(const std::string& relative) const;
    void summarise(const std::string& title, const std::vector<std::string>& lines);
    // An index file's lines as its author meant them; a missing or empty one
    // is an error, as the game then quits at once.
    std::vector<std::string> readIndex(const std::string& relative, const char* what,
                                       const char* entry, IndexFile index);
    void reportOddBytes(const std::string& path, std::size_t line, const std::string& text);
    void reportDuplicate(const std::string& path, std::size_t line, std::size_t first,
                         const std::string& what);
    // The shape at the relative path, checked once per side.
    const ShapeInfo& shape(const std::string& relative, bool ally);
    // The stems of the ".txt" files in a folder of the data folder, sorted.
    std::vector<std::string> textFilesIn(const std::string& relative) const;
    std::vector<std::string> foldersIn(const std::string& relative) const;
    // " (did you mean ...)" among the files of the folder; the file offered
    // is then not reported as unused.
    std::string hintIn(const std::string& folder, const std::string& missing,
                       const std::vector<std::string>& names);

    std::vector<Planet> checkLevelIndex();
    void checkHeader(const std::string& header, std::size_t line, std::vector<Planet>& planets);
    void checkPanelWidth(const std::string& path, std::size_t line, const std::string& text);
    void checkPlanet(const Planet& planet);
    // The wave number after the last one played.
    int checkWaves(const Planet& planet, std::vector<std::string>& waveLines);
    void checkWaveRecords(const Planet& planet, const std::string& wavePath,
                          const std::vector<WaveEntry>& entries);
    std::string missingEnemyHint(const Planet& planet, const std::string& name);
    void checkPlacement(const std::string& wavePath, const WaveEntry& entry, const ShapeInfo& info);
    void checkStrayWaveFiles(const Planet& planet, int firstUnplayed);
    void checkShips();
    std::string missingShipHint(const std::string& name);
    void checkPilots();
    void checkLoot(const std::vector<Planet>& planets);
    void checkShipsCanBeFlown();
    void checkUnusedPlanetFolders(const std::vector<Planet>& planets);
    void checkUnusedEnemyShapes(const std::vector<Planet>& planets);
    void checkUnlistedShips();
    void noteMods();

    std::string m_folder;
    Report m_report;
    std::map<std::pair<std::string, bool>, ShapeInfo> m_shapes;
    std::vector<PlayerShip> m_playerShips;
    std::set<std::string> m_shipNames;
    // Enemy names by the planet whose waves name them, and where first.
    std::map<std::string, std::map<std::string, std::string>> m_enemyUses;
    // Files offered in a "did you mean", by their path in the data folder.
    std::set<std::string> m_hinted;
    std::uint32_t m_highestPilotCpu = 0;
    std::vector<std::string> m_shipSummary;
    std::vector<std::string> m_planetSummary;
    std::vector<std::string> m_pilotSummary;
};

#endif
