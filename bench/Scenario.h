// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_SCENARIO_H
#define KORVATH_BENCH_SCENARIO_H

// A generated mission for the benchmark: the player's ship, the enemy ship of
// every wave and where the enemies of a wave are placed, written into a
// working directory as the game's own data files (level, ship and pilot
// indexes, shapes, wave files, a pilot's save), so that the real hangar and
// mission read it as they would any level.

#include <string>
#include <vector>

struct Scenario {
    std::string name;
    // What the scenario stands for, in one line.
    std::string what;
    // Shape files, one string per row, drawn facing right.
    std::vector<std::string> playerShape;
    std::vector<std::string> foeShape;
    // The enemies of a wave, on a grid: left edges of the columns in pixels,
    // top edges of the rows in percent of the window's height (the unit of
    // the wave files).
    std::vector<int> columnX;
    std::vector<int> rowPos;
    // Vertical pointer motion at the start of the mission, in pixels: moves
    // the player's ship from its starting row (top edge at y 360).
    int playerShift;

    int foeCount() const { return static_cast<int>(columnX.size() * rowPos.size()); }
    // Writes the data files into the working directory.
    void writeFiles() const;
};

// The benchmark's scenarios, in the order they are run.
const std::vector<Scenario>& benchScenarios();
const Scenario* findScenario(const std::string& name);

// The planet every scenario is played on.
extern const char* const kBenchPlanet;

#endif
