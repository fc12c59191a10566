#ifndef KORVATH_CHECK_WAVEFILE_H
#define KORVATH_CHECK_WAVEFILE_H

// A wave file as the data checker sees it: the game's own wave reader reads
// it, and every place where that reading stops short of the author's records
// becomes a finding at its file and line: a record cut short, a number the
// game cannot read, or the records past the most ships a wave holds.

#include "WaveReader.h"

#include <string>
#include <vector>

class Report;

class WaveFile {
public:
    explicit WaveFile(std::string path);

    // False when there is no such file. A folder in its place reads, as in
    // the game, as a wave with no record.
    bool read(std::vector<WaveRecord>& records, Report& report) const;
    // The same records from a text, for a reader without a file.
    static std::vector<WaveRecord> parse(const std::string& text, const std::string& path,
                                         Report& report);

private:
    // The records the game flies, with the findings of where it stopped.
    static std::vector<WaveRecord> reportStop(WaveReading& reading, const std::string& path,
                                              Report& report);

    std::string m_path;
};

#endif
