// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_WAVEFILE_H
#define KORVATH_CHECK_WAVEFILE_H

// A wave file as the data checker sees it: the game's own wave reader reads
// it, word by word as the game does, and the checker tells that reading line
// by line: a line that is not one record of three words, a number the game
// cannot read (naming the field its author meant), a record cut short, the
// records past the most ships a wave holds, and a byte-order mark that the
// game reads as part of the first ship's name.

#include "Rules/WaveReader.h"

#include <cstddef>
#include <string>
#include <vector>

class Report;

// A record as the game flies it, and where the game read its numbers
// (line 0 when it read none there).
struct WaveEntry {
    WaveRecord record;
    std::size_t positionLine = 0;
    std::size_t positionColumn = 0;
    std::size_t delayLine = 0;
    std::size_t delayColumn = 0;
};

class WaveFile {
public:
    explicit WaveFile(std::string path);

    // False when there is no such file. A folder in its place reads, as in
    // the game, as a wave with no record.
    bool read(std::vector<WaveEntry>& entries, Report& report) const;
    // The records the game reads from a text, for a reader without a file;
    // the findings are those of the file, a byte-order mark's included.
    static std::vector<WaveRecord> parse(const std::string& text, const std::string& path,
                                         Report& report);

private:
    // The findings of the game's reading of the text, and its records.
    static std::vector<WaveEntry> check(const std::string& text, const WaveReading& reading,
                                        const std::string& path, Report& report);
    static void reportMark(const WaveReading& reading, const std::string& path, Report& report);

    std::string m_path;
};

#endif
