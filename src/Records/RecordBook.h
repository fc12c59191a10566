// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_RECORDBOOK_H
#define KORVATH_RECORDS_RECORDBOOK_H

// The records folder (Records/ of the working directory, beside Saves/): one
// file per pilot, "Records/" + pilot + ".txt", and the recordings of the
// missions among the best in Records/recordings/, copied there out of
// Replays/ so that the pruning of old replays never takes them. Every file is
// written whole or not at all. A pilot's file that cannot be read in full is
// said on standard error and kept beside as ".bad" before anything is
// written over it, so that no record is lost without a word. A lost mission
// changes no record.

#include "Records/PilotRecords.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// A mission as the records keep it.
struct RecordedMission {
    std::string pilot;
    std::string planet;
    // Won with the ship alive; counted: a victory in the profile as well.
    bool won = false;
    bool counted = false;
    // Flown with an assist: never among the best.
    bool assisted = false;
    RecordEntry entry;
    // The mission's replay file; empty when none was kept.
    std::string replayFile;
};

class RecordBook {
public:
    explicit RecordBook(std::string folder = "Records");

    // The pilot's records as its file holds them; none for a pilot without
    // a file (or one whose name cannot name a file).
    PilotRecords load(const std::string& pilot) const;
    // Adds the mission to its pilot's records: the planet marked won, its
    // time and its place among the best, its recording copied in. The rank
    // among the best, from 1, or 0 when it is not among them.
    std::size_t keep(const RecordedMission& mission) const;

    // The pilots that have a records file, in name order.
    std::vector<std::string> pilots() const;
    // The path of a file named within the folder.
    std::string pathOf(const std::string& name) const { return m_folder + "/" + name; }
    // The pilot's file's path.
    std::string fileOf(const std::string& pilot) const;

    static const char* const kRecordings;

private:
    // Copies the replay into the recordings folder: its name there, within
    // the records folder, or empty when it could not be copied.
    std::string copyRecording(const std::string& replayFile) const;
    void removeDropped(const PilotRecords& records, const std::vector<RecordEntry>& dropped) const;

    std::string m_folder;
    // The files found damaged, each spoken of once: the hangar reads a
    // pilot's file again at every change of pilot.
    mutable std::set<std::string> m_told;
};

// A name that can stand for a file of its own in a folder: not empty, no
// '/', no NUL, not "." or "..".
bool namesOwnFile(const std::string& name);

#endif
