// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_PILOTRECORDS_H
#define KORVATH_RECORDS_PILOTRECORDS_H

// One pilot's records, planet by planet: whether the pilot has won it, the
// fastest win, and the ten best scores, each with the recording of its
// mission. Read from and written as the text of the pilot's file in
// Records/, one record a line, its fields split by tabs:
//
//   korvath records 1
//   won       <planet>
//   fastest   <planet>  <milliseconds>
//   entry     <planet>  <score>  <milliseconds>  <kills>  <hits>  <date>  <recording>
//
// The recording is a path within the records folder, empty when none was
// kept. Lines of a planet keep the order of its first mention.

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

// One mission among a planet's best.
struct RecordEntry {
    Uint32 score = 0;
    // Mission time, in milliseconds.
    Uint32 time = 0;
    Uint32 kills = 0;
    Uint32 hits = 0;
    // When it was flown, as "YYYY-MM-DD HH:MM".
    std::string date;
    std::string recording;
};

struct PlanetRecord {
    std::string planet;
    bool won = false;
    // The fastest win's time in milliseconds; 0 for none yet.
    Uint32 fastest = 0;
    // Highest score first; among equal scores the older first.
    std::vector<RecordEntry> best;
};

class PilotRecords {
public:
    // How many missions a planet keeps.
    static constexpr std::size_t kKept = 10;
    static const char* const kHeader;

    // Takes the lines of a pilot's file; false when some could not be read
    // (their numbers in why), the others read all the same.
    bool read(const std::vector<std::string>& lines, std::string& why);
    // The file's text.
    std::string text() const;

    bool hasWon(const std::string& planet) const;
    void markWon(const std::string& planet);
    // A win's time: kept when it is the fastest yet.
    void noteTime(const std::string& planet, Uint32 time);
    // Places the mission among the planet's best: its rank from 1, or 0 when
    // it is not among them. The entries it pushes out go to dropped.
    std::size_t offer(const std::string& planet, const RecordEntry& entry,
                      std::vector<RecordEntry>& dropped);
    // Whether any entry still keeps that recording.
    bool keepsRecording(const std::string& recording) const;

    // The planet's records, or nullptr when it has none.
    const PlanetRecord* find(const std::string& planet) const;
    const std::vector<PlanetRecord>& planets() const { return m_planets; }

private:
    PlanetRecord& planet(const std::string& name);
    bool readLine(const std::vector<std::string>& fields);

    std::vector<PlanetRecord> m_planets;
};

// The text of a time in milliseconds as minutes, seconds and tenths: "1:23.4".
std::string timeText(Uint32 milliseconds);

#endif
