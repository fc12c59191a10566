#ifndef KORVATH_CHECK_DATACHECK_H
#define KORVATH_CHECK_DATACHECK_H

// Checks a whole data folder the way the game reads it: the three index
// files, every planet's folder and wave files with the enemy ships they name,
// the player's ships, the pilots' save files, and the planets of the index
// against the loot table. It reports each problem with its file and line and
// sums up the ships, planets and pilots it read.

#include "Report.h"
#include "ShapeCheck.h"
#include "WaveFile.h"

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // An index file's lines; a missing or empty one is an error, as the game
    // then quits at once.
    std::vector<std::string> readIndex(const std::string& relative, const char* what,
                                       const char* entry);
    void reportOddBytes(const std::string& path, std::size_t line, const std::string& text);
    // The shape at the relative path, checked once per side.
    const ShapeInfo& shape(const std::string& relative, bool ally);

    std::vector<Planet> checkLevelIndex();
    void checkHeader(const std::string& header, std::size_t line, std::vector<Planet>& planets);
    void checkPlanet(const Planet& planet);
    // The wave number after the last one played.
    int checkWaves(const Planet& planet, std::vector<std::string>& waveLines);
    void checkWaveRecords(const Planet& planet, const std::string& wavePath,
                          const std::vector<WaveRecord>& records);
    void checkStrayWaveFiles(const Planet& planet, int firstUnplayed);
    void checkShips();
    void checkPilots();
    void checkLoot(const std::vector<Planet>& planets);
    void checkShipsCanBeFlown();

    std::string m_folder;
    Report m_report;
    std::map<std::pair<std::string, bool>, ShapeInfo> m_shapes;
    std::vector<PlayerShip> m_playerShips;
    Uint32 m_highestPilotCpu = 0;
    std::vector<std::string> m_shipSummary;
    std::vector<std::string> m_planetSummary;
    std::vector<std::string> m_pilotSummary;
};

#endif
