// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_WAVEREADER_H
#define KORVATH_RULES_WAVEREADER_H

// Reads a wave file, the foe records "shipName shipPos shipLate" separated by
// any whitespace, with the stream's own formatted extraction: the game flies
// what it returns and korvath-check reports on it, so the two cannot differ.
// Each record keeps where it starts, and the reading tells why it stopped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One record: which ship, at what height (percent), how far behind (pixels).
struct WaveRecord {
    std::string shipName;
    std::int16_t shipPos = 0;
    std::int16_t shipLate = 0;
    // 1-based line and column (in bytes) of the ship name.
    std::size_t line = 0;
    std::size_t column = 0;
};

// Why the reading stopped.
enum class WaveStop {
    // No name left to read: every record of the file was read.
    EndOfFile,
    // A number of the last record could not be read; that record still
    // brings its ship, with 0 for that number and the ones after it.
    UnreadableNumber,
    // kMaxFoesPerWave records were read and another name follows.
    RecordLimit,
    // No such file, or a name holding a NUL byte, which names no file.
    NoFile,
    // A folder or another thing that is not a plain file: no record.
    NotAFile,
};

// The numbers of a record, in their order.
enum class WaveField { Position, Delay };

// What a wave file gives.
struct WaveReading {
    std::vector<WaveRecord> records;
    WaveStop stop = WaveStop::EndOfFile;
    // UnreadableNumber: which number, and the word standing where it should
    // (empty when the file ends first: the record is cut short).
    WaveField field = WaveField::Position;
    std::string word;
    // UnreadableNumber: where that word starts (unset when cut short).
    // RecordLimit: where the first record left unread starts.
    std::size_t line = 0;
    std::size_t column = 0;
    // RecordLimit: the records left unread, that one included. Counted to
    // the end of the file only when asked; otherwise 1.
    std::size_t unread = 0;
};

class WaveReader {
public:
    // What to do with the records past the limit.
    enum class Rest { Skip, Count };

    // The game's reading of the wave file at the path.
    static WaveReading readFile(const std::string& path, Rest rest = Rest::Skip);
    // The same reading of a text in memory.
    static WaveReading readText(const std::string& text, Rest rest = Rest::Skip);
};

#endif
