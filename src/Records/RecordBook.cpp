// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/RecordBook.h"

#include "Common/AtomicFile.h"
#include "Common/Log.h"
#include "Common/TextFile.h"
#include "Text/Tr.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// Loads, updates and lists the pilots' record files of one folder. keep is the writing path: it
// loads the pilot's records, marks the win, notes the time, offers the entry to the ranking, then
// replaces the whole file. The replay is copied in before the entry naming it is stored, since the
// entry carries the copy's name. load copies a damaged file aside, remembering in m_told which
// paths it has already reported, and keep goes through it before writing.
const std::string kFileEnd = ".txt";
const std::string kBadEnd = ".bad";

bool readWhole(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    // An empty file still counts as read: inserting nothing sets the fail bit of text, not of in.
    return !in.bad();
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool endsWith(const std::string& text, const std::string& end) {
    // The strict size test refuses a bare ".txt", which would name a pilot with no name, and keeps
    // the subtraction from wrapping on shorter texts.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps what could not be read beside the file, once: a second reading of
// the same file finds its copy there already and leaves it.
void keepUnreadable(const std::string& path, const std::string& why) {
    const std::string copy = path + kBadEnd;
    std::string content;
    std::string failure;
    if (isRegularFile(copy)) {
        Log::line(trf("korvath: %1: %2; what cannot be read is left out, the file as it was is "
                      "in %3",
                      {path, why, copy}));
        return;
    }
    // The copy is written only once the content has been read, so a failed read leaves no empty
    // copy behind.
    if (readWhole(path, content) && replaceFile(copy, content, failure)) {
        Log::line(trf("korvath: %1: %2; what cannot be read is left out, the file as it was is "
                      "kept in %3",
                      {path, why, copy}));
    } else {
        Log::line(trf("korvath: %1: %2; what cannot be read is left out, and it could not be "
                      "kept in %3: %4",
                      {path, why, copy, failure}));
    }
}

} // namespace

const char* const RecordBook::kRecordings = "recordings";

RecordBook::RecordBook(std::string folder) : m_folder(std::move(folder)) {}

bool namesOwnFile(const std::string& name) {
    // The explicit length 2 keeps the NUL among the characters looked for; as a plain C string the
    // set would end after '/'.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::string RecordBook::fileOf(const std::string& pilot) const {
    return pathOf(pilot + kFileEnd);
}

PilotRecords RecordBook::load(const std::string& pilot) const {
    PilotRecords records;
    if (!namesOwnFile(pilot)) {
        return records;
    }
    const std::string path = fileOf(pilot);
    std::string why;
    // The path goes into m_told only when the reading failed, and second is true only the first
    // time. What read did take in is returned either way.
    if (!records.read(readLines(path), why) && m_told.insert(path).second) {
        keepUnreadable(path, why);
    }
    return records;
}

std::size_t RecordBook::keep(const RecordedMission& mission) const {
    // A lost mission changes no record: its file is not even written.
    if (!mission.won || !namesOwnFile(mission.pilot) || mission.planet.empty() ||
        mission.planet.find_first_of("\t\n") != std::string::npos) {
        return 0;
    }
    PilotRecords records = load(mission.pilot);
    std::size_t rank = 0;
    if (mission.counted) {
        records.markWon(mission.planet);
    }
    // An assisted mission can still mark its planet won above and is written out, but it notes no
    // time and returns rank 0.
    if (!mission.assisted) {
        records.noteTime(mission.planet, mission.entry.time);
        RecordEntry entry = mission.entry;
        // Its recording is copied only for a mission that takes a place.
        PilotRecords trial = records;
        std::vector<RecordEntry> dropped;
        // The offer to the copy only asks whether the entry would take a place. If the recording
        // cannot be copied, the entry goes in with an empty recording name.
        if (trial.offer(mission.planet, entry, dropped) > 0 && !mission.replayFile.empty()) {
            entry.recording = copyRecording(mission.replayFile);
        }
        // The trial's dropped entries are forgotten here; only those the real offer pushes out may
        // lose their recordings.
        dropped.clear();
        rank = records.offer(mission.planet, entry, dropped);
        removeDropped(records, dropped);
    }
    std::string why;
    if (!replaceFile(fileOf(mission.pilot), records.text(), why)) {
        Log::line(trf("korvath: the records of %1 were not kept: %2", {mission.pilot, why}));
    }
    return rank;
}

std::string RecordBook::copyRecording(const std::string& replayFile) const {
    // A name of Replays/ comes free again once its file is pruned there: a
    // later replay of that name never takes the place of one kept here.
    const std::string base = std::string(kRecordings) + "/" + baseName(replayFile);
    const bool text = endsWith(base, kFileEnd);
    const std::string stem = text ? base.substr(0, base.size() - kFileEnd.size()) : base;
    std::string name = base;
    // With recordings/a.txt taken, recordings/a-2.txt is tried, then recordings/a-3.txt, until a
    // name is free.
    for (int copy = 2; isRegularFile(pathOf(name)); ++copy) {
        name = stem + "-" + std::to_string(copy) + (text ? kFileEnd : "");
    }
    std::string content;
    // readWhole gives no reason of its own, so this text stands for a failed read; replaceFile
    // receives why for its own.
    std::string why = tr("it cannot be read");
    if (readWhole(replayFile, content) && replaceFile(pathOf(name), content, why)) {
        return name;
    }
    Log::line(
        trf("korvath: the recording %1 was not kept with the records: %2", {replayFile, why}));
    return std::string();
}

void RecordBook::removeDropped(const PilotRecords& records,
                               const std::vector<RecordEntry>& dropped) const {
    for (const RecordEntry& entry : dropped) {
        // A file goes only if no remaining entry still names it, so records must already hold the
        // new entry. The rfind from 0 is a prefix test: names not starting with recordings/ are
        // left alone.
        if (!entry.recording.empty() && !records.keepsRecording(entry.recording) &&
            entry.recording.rfind(std::string(kRecordings) + "/", 0) == 0) {
            std::remove(pathOf(entry.recording).c_str());
        }
    }
}

std::vector<std::string> RecordBook::pilots() const {
    std::vector<std::string> names;
    DIR* folder = opendir(m_folder.c_str());
    if (folder == nullptr) {
        return names;
    }
    while (const dirent* item = readdir(folder)) {
        const std::string name = item->d_name;
        // A damaged file's copy, such as x.txt.bad, fails the ending test and so does not show up
        // as a pilot.
        if (endsWith(name, kFileEnd) && isRegularFile(pathOf(name))) {
            names.push_back(name.substr(0, name.size() - kFileEnd.size()));
        }
    }
    closedir(folder);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    return names;
}
