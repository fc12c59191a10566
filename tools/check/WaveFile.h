#ifndef KORVATH_CHECK_WAVEFILE_H
#define KORVATH_CHECK_WAVEFILE_H

// Reads a wave file the way the game does, whitespace-separated foe records
// "shipName shipPos shipLate", and keeps the line of each record. The reading
// stops where the game's stops: at the first name that cannot be read, or
// after a record whose numbers cannot be read (that record still brings its
// ship, with 0 for what is missing).

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

class Report;

struct WaveRecord {
    std::string shipName;
    Sint16 shipPos = 0;
    Sint16 shipLate = 0;
    // 1-based line of the ship name.
    std::size_t line = 0;
};

class WaveFile {
public:
    explicit WaveFile(std::string path);

    // False when the file cannot be opened. Records cut short or with a
    // number the game cannot read are reported as errors.
    bool read(std::vector<WaveRecord>& records, Report& report) const;
    // The same records from a text, for a reader without a file.
    static std::vector<WaveRecord> parse(const std::string& text, const std::string& path,
                                         Report& report);

private:
    std::string m_path;
};

#endif
