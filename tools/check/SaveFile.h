// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_SAVEFILE_H
#define KORVATH_CHECK_SAVEFILE_H

// Checks a pilot's save file as the game reads it: eleven whitespace-separated
// values, the CPU capacity and the victories (unsigned 32-bit decimals), then
// the shield flag and the eight weapon flags (0 or 1). The game stops at the
// first value it cannot read, and the fields from there keep the values of
// the pilot shown before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Report;

// The profile as the game will load it, as far as the file can be read.
struct SaveProfile {
    bool found = false;
    // How many values the game reads before it stops.
    std::size_t valuesRead = 0;
    std::uint32_t cpuLoad = 0;
    std::uint32_t winNumber = 0;
    std::array<bool, 9> flags{}; // 0: the shield; 1 to 8: the weapon identifiers
};

class SaveFile {
public:
    explicit SaveFile(std::string path);

    // found stays false for a missing file, which the caller reports.
    SaveProfile check(Report& report) const;
    static SaveProfile parse(const std::string& text, const std::string& path, Report& report);

private:
    std::string m_path;
};

#endif
