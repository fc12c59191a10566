// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenario.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

const char* const kBenchPlanet = "Bench";

namespace {

// Text put onto a shape at a row and a column.
struct Stamp {
    int row;
    int col;
    const char* text;
};

// A solid block of armour with the given cells written over it.
std::vector<std::string> solidShape(int rows, int cols, const std::vector<Stamp>& stamps) {
    std::vector<std::string> shape(static_cast<std::size_t>(rows),
                                   std::string(static_cast<std::size_t>(cols), '#'));
    for (const Stamp& s : stamps) {
        shape[static_cast<std::size_t>(s.row)].replace(static_cast<std::size_t>(s.col),
                                                       std::string(s.text).size(), s.text);
    }
    return shape;
}

// A player's ship mounting every weapon once, with its heart at the back and
// a laser, whose half-transparent beam tells that the ship is still there.
// The player flies it facing left, so the mounts are on the right of the file.
std::vector<std::string> largePlayer(int rows, int heartRow) {
    return solidShape(rows, 40,
                      {{heartRow, 1, "m"},
                       {2, 38, "[-"},
                       {4, 38, "[|"},
                       {6, 38, "[<"},
                       {8, 38, "[O"},
                       {10, 38, "[>"},
                       {12, 38, "[{"},
                       {14, 38, "[~"},
                       {16, 38, "[="},
                       {21, 37, "{r}"}});
}

std::vector<std::string> smallPlayer() {
    return solidShape(
        7, 14,
        {{3, 1, "m"}, {1, 12, "[-"}, {2, 12, "[>"}, {3, 12, "[|"}, {5, 12, "[O"}, {6, 11, "{y}"}});
}

// Enemy ships, three rows of armour joined to the heart.
const std::vector<std::string> typicalFoe = {
    "  ##[-##",
    "#m####[O",
    "  ##[|##",
};

// Every one of the eight weapons, once.
const std::vector<std::string> allWeaponsFoe = {
    "##[-[|[<##",
    "#m#[O[>###",
    "##[{[~[=##",
};

// All eight weapons with the spread gun three times: about fifty live shots
// per ship.
const std::vector<std::string> sprayFoe = {
    "##[<[-[|##",
    "#m[<[O[###",
    "##[<[~[=[{",
};

// The same hull, with a fire-bomb, a rifle and a gun where the spread guns
// were: about five live shots per ship.
const std::vector<std::string> sparseFoe = {
    "##[~[-[|##",
    "#m[=[O[###",
    "##[-[~[=[{",
};

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << '\n';
    }
}

// Evenly spaced values from first, count of them.
std::vector<int> spaced(int first, int step, int count) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        values.push_back(first + i * step);
    }
    return values;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

const std::vector<Scenario>& benchScenarios() {
    // The enemies fly above and below the player's ship (top edge at y 360),
    // or, in the stress scenario, above it (the pointer takes it down to the
    // bottom of the window, its heart on its bottom row): their straight fire
    // passes it by and only their guided and spreading shots reach it, so
    // that it lives through the measurement and keeps firing.
    static const std::vector<Scenario> scenarios = {
        {"typical",
         "10 enemies with three weapons each",
         smallPlayer(),
         typicalFoe,
         spaced(60, 220, 2),
         {10, 25, 40, 80, 92},
         0},
        {"stress", "60 enemies mounting all eight weapons", largePlayer(40, 39), allWeaponsFoe,
         spaced(20, 110, 5), spaced(0, 3, 12), 400},
        {"scale-1k", "200 enemies, about 1,000 live shots", largePlayer(24, 12), sparseFoe,
         spaced(20, 70, 8), joined(spaced(0, 2, 20), spaced(80, 4, 5)), 0},
        {"scale-10k", "200 enemies, about 10,000 live shots", largePlayer(24, 12), sprayFoe,
         spaced(20, 70, 8), joined(spaced(0, 2, 20), spaced(80, 4, 5)), 0},
    };
    return scenarios;
}

const Scenario* findScenario(const std::string& name) {
    const std::vector<Scenario>& all = benchScenarios();
    const auto s =
        std::find_if(all.begin(), all.end(), [&](const Scenario& one) { return one.name == name; });
    return s == all.end() ? nullptr : &*s;
}

void Scenario::writeFiles() const {
    const std::string planet = kBenchPlanet;
    writeLines("Levels/index.txt", {"> " + planet, "A level generated for the benchmark."});
    writeLines("Ships/index.txt", {"Bench"});
    writeLines("Ships/Bench.txt", playerShape);
    // A pilot who may fly anything.
    writeLines("Saves/index.txt", {"Bench"});
    writeLines("Saves/Bench.txt", {"999999", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1"});

    const std::filesystem::path level = std::filesystem::path("Levels") / planet;
    writeLines(level / "Raider.txt", foeShape);
    const int foeWidth = static_cast<int>(foeShape.front().size()) * 8;
    std::vector<std::string> wave;
    for (int pos : rowPos) {
        for (int x : columnX) {
            // A ship's left edge lies shipLate pixels left of its own width
            // beyond the window: a negative delay places it inside.
            const int shipLate = -(foeWidth + x);
            wave.push_back("Raider " + std::to_string(pos) + " " + std::to_string(shipLate));
        }
    }
    // Every wave the same, so a destroyed wave is followed by another.
    for (char c = '1'; c <= '9'; ++c) {
        writeLines(level / (std::string("w_") + c + ".txt"), wave);
    }
}
