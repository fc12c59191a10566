// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_GAMEFILES_H
#define KORVATH_TESTS_GAMEFILES_H

// Writers for the data folders a whole game run reads (the three index files,
// the ships, the pilots' saves and the planets' waves), and a recorder of
// every frame shown, for the tests that drive the hangar and the missions.

#include "FakePlatform.h"
#include "TestSupport.h"

#include <SDL.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A pilot's save file: CPU capacity, victories, shield, then weapons 1 to 8
// given as eight '0' / '1' characters.
inline std::string pilotSave(Uint32 cpu, Uint32 wins, bool shield,
                             const std::string& weapons = "10000000") {
    std::string text =
        std::to_string(cpu) + "\n" + std::to_string(wins) + "\n" + (shield ? "1" : "0") + "\n";
    for (char flag : weapons) {
        text += flag;
        text += '\n';
    }
    return text;
}

// One index file, one line per entry.
inline void writeIndex(const std::string& folder, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    writeFile(folder + "/index.txt", text);
}

inline void writePilot(const std::string& name, const std::string& save) {
    writeFile("Saves/" + name + ".txt", save);
}

inline void writePlayerShip(const std::string& name, const std::vector<std::string>& rows) {
    writeShape("Ships/" + name + ".txt", rows);
}

inline void writeWaveFile(const std::string& planet, int wave, const std::string& records) {
    writeFile("Levels/" + planet + "/w_" + std::string(1, static_cast<char>('0' + wave)) + ".txt",
              records);
}

inline void writeEnemyShip(const std::string& planet, const std::string& name,
                           const std::vector<std::string>& rows) {
    writeShape("Levels/" + planet + "/" + name + ".txt", rows);
}

// The sortie many missions are flown on: Alderande's two waves of two
// scouts, the Moineau (a Gun), and Ace, a new pilot who may fly it.
inline void writeScoutSortie() {
    writeIndex("Levels", {"> Alderande", "Scouts on three rows."});
    writeIndex("Ships", {"Moineau"});
    writePlayerShip("Moineau", {"###", "#m[-", "###"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
    writeEnemyShip("Alderande", "scout", {"###", "#m#", "###"});
    writeWaveFile("Alderande", 1, "scout 10 0\nscout 80 200\n");
    writeWaveFile("Alderande", 2, "scout 45 0\nscout 5 300\n");
}

// The lines of a pilot's save file as they are on disk.
inline std::vector<std::string> saveLines(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in("Saves/" + name + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Keeps the draw calls of every frame shown from its construction on, and
// runs an optional step after each, with the frame's number and its calls.
class FrameLog {
public:
    using Step = std::function<void(unsigned frame, const std::vector<DrawCall>& calls)>;

    explicit FrameLog(Step step = Step()) : m_step(std::move(step)) {
        FakePlatform::onFlip([this](unsigned frame) {
            m_frames.push_back(FakePlatform::lastFrame());
            m_numbers.push_back(frame);
            if (m_step) {
                m_step(frame, m_frames.back());
            }
        });
    }
    ~FrameLog() { FakePlatform::onFlip(nullptr); }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    std::size_t size() const { return m_frames.size(); }
    // The calls of the frame numbered frame (counted as FakePlatform::frames does).
    const std::vector<DrawCall>& frame(unsigned number) const {
        for (std::size_t i = 0; i < m_numbers.size(); ++i) {
            if (m_numbers[i] == number) {
                return m_frames[i];
            }
        }
        static const std::vector<DrawCall> none;
        return none;
    }
    const std::vector<std::vector<DrawCall>>& frames() const { return m_frames; }
    const std::vector<unsigned>& numbers() const { return m_numbers; }

private:
    Step m_step;
    std::vector<std::vector<DrawCall>> m_frames;
    std::vector<unsigned> m_numbers;
};

#endif
