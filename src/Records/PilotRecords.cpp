// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/PilotRecords.h"
#include "Text/Tr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Keeps a pilot's records in memory and converts them to and from tab-separated lines. Reading
// splits each line, checks its fields and passes them to the same methods that record a new win,
// time or score, so loaded data obeys the same ordering and limits. Writing walks the planets in
// their stored order, and the result can be read back. Planet records are created on first
// mention.
const char kTab = '\t';
// Caps the line numbers listed in the message, so a badly damaged file still gives a short one.
constexpr std::size_t kMostReported = 5;

// Empty fields are kept and there is at least one field even for an empty line, which lets
// readLine() take the first without a check.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(kTab, start);
        // At the last field tab is npos; the length is then still larger than what remains, and
        // substr stops at the end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A number of plain digits within 32 bits.
bool readNumber(const std::string& text, Uint32& value) {
    // Ten digits at most keeps stoull from throwing on overflow; the check after it refuses values
    // such as 4294967296.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long long read = std::stoull(text);
    if (read > std::numeric_limits<Uint32>::max()) {
        return false;
    }
    value = static_cast<Uint32>(read);
    return true;
}

std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The tab goes before each field but the first, so an empty recording at the end still
        // leaves its tab and the line reads back as eight fields.
        line += (i == 0 ? "" : std::string(1, kTab)) + fields[i];
    }
    return line + "\n";
}

} // namespace

const char* const PilotRecords::kHeader = "korvath records 1";

bool PilotRecords::read(const std::vector<std::string>& lines, std::string& why) {
    m_planets.clear();
    std::vector<std::size_t> bad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && lines[i] == kHeader) {
            continue;
        }
        // A file without its header is not one the game wrote, whatever
        // its first line reads as.
        const bool taken = lines[i].empty() || readLine(splitTabs(lines[i]));
        // A first line other than the header is reported even when it was read as a record, and
        // that record stays.
        if (!taken || i == 0) {
            bad.push_back(i + 1);
        }
    }
    if (bad.empty()) {
        return true;
    }
    std::string numbers;
    for (std::size_t i = 0; i < bad.size() && i < kMostReported; ++i) {
        numbers += (i == 0 ? "" : ", ") + std::to_string(bad[i]);
    }
    if (bad.size() == 1) {
        why = trf("line %1 cannot be read", {numbers});
    } else if (bad.size() <= kMostReported) {
        why = trf("lines %1 cannot be read", {numbers});
    } else {
        // Seven bad lines give the first five numbers "and 2 more".
        why = trf("lines %1 and %2 more cannot be read",
                  {numbers, std::to_string(bad.size() - kMostReported)});
    }
    return false;
}

// Tries the three kinds in turn. The number of fields must match exactly, and nothing is stored
// from a line that is refused.
bool PilotRecords::readLine(const std::vector<std::string>& fields) {
    const std::string& kind = fields.front();
    if (fields.size() < 2 || fields[1].empty()) {
        return false;
    }
    if (kind == "won" && fields.size() == 2) {
        markWon(fields[1]);
        return true;
    }
    Uint32 time = 0;
    if (kind == "fastest" && fields.size() == 3 && readNumber(fields[2], time) && time > 0) {
        noteTime(fields[1], time);
        return true;
    }
    RecordEntry entry;
    if (kind != "entry" || fields.size() != 8 || !readNumber(fields[2], entry.score) ||
        !readNumber(fields[3], entry.time) || !readNumber(fields[4], entry.kills) ||
        !readNumber(fields[5], entry.hits)) {
        return false;
    }
    entry.date = fields[6];
    entry.recording = fields[7];
    std::vector<RecordEntry> dropped;
    // Entries beyond the limit in the file are discarded here without making the line count as
    // bad.
    offer(fields[1], entry, dropped);
    return true;
}

// Entries are written best first, equal scores in their stored order; offering them again in that
// order rebuilds the same list.
std::string PilotRecords::text() const {
    std::string text = std::string(kHeader) + "\n";
    for (const PlanetRecord& record : m_planets) {
        if (record.won) {
            text += joined({"won", record.planet});
        }
        if (record.fastest > 0) {
            text += joined({"fastest", record.planet, std::to_string(record.fastest)});
        }
        for (const RecordEntry& entry : record.best) {
            text += joined({"entry", record.planet, std::to_string(entry.score),
                            std::to_string(entry.time), std::to_string(entry.kills),
                            std::to_string(entry.hits), entry.date, entry.recording});
        }
    }
    return text;
}

bool PilotRecords::hasWon(const std::string& planet) const {
    const PlanetRecord* record = find(planet);
    return record != nullptr && record->won;
}

void PilotRecords::markWon(const std::string& planet) {
    this->planet(planet).won = true;
}

void PilotRecords::noteTime(const std::string& planet, Uint32 time) {
    PlanetRecord& record = this->planet(planet);
    // Zero stands for no time yet, so it is refused as a time and any real one replaces it.
    if (time > 0 && (record.fastest == 0 || time < record.fastest)) {
        record.fastest = time;
    }
}

std::size_t PilotRecords::offer(const std::string& planet, const RecordEntry& entry,
                                std::vector<RecordEntry>& dropped) {
    std::vector<RecordEntry>& best = this->planet(planet).best;
    // Finds the first lower score, which places a newcomer after its equals: 700 offered to 900,
    // 700, 700, 500 gets rank 4. The search relies on the list already being sorted from high to
    // low.
    const auto place = std::upper_bound(
        best.begin(), best.end(), entry,
        [](const RecordEntry& a, const RecordEntry& b) { return a.score > b.score; });
    const auto rank = static_cast<std::size_t>(place - best.begin()) + 1;
    // A full list with no lower score gives rank 11: the entry is turned away, and it is not added
    // to dropped either.
    if (rank > kKept) {
        return 0;
    }
    best.insert(place, entry);
    // Runs after the insertion, so the lowest entry leaves and the caller learns which one through
    // dropped.
    while (best.size() > kKept) {
        dropped.push_back(best.back());
        best.pop_back();
    }
    return rank;
}

bool PilotRecords::keepsRecording(const std::string& recording) const {
    return std::any_of(m_planets.begin(), m_planets.end(), [&recording](const PlanetRecord& r) {
        return std::any_of(r.best.begin(), r.best.end(),
                           [&recording](const RecordEntry& e) { return e.recording == recording; });
    });
}

// Unlike planet(), this adds nothing for an unknown name. The pointer leads into the vector and
// may dangle once another planet is added or the records are read again.
const PlanetRecord* PilotRecords::find(const std::string& planet) const {
    const auto found =
        std::find_if(m_planets.begin(), m_planets.end(),
                     [&planet](const PlanetRecord& r) { return r.planet == planet; });
    return found != m_planets.end() ? &*found : nullptr;
}

// Finds the planet or appends an empty record for it. Use the reference at once: a later append
// can move the records.
PlanetRecord& PilotRecords::planet(const std::string& name) {
    const auto found = std::find_if(m_planets.begin(), m_planets.end(),
                                    [&name](const PlanetRecord& r) { return r.planet == name; });
    if (found != m_planets.end()) {
        return *found;
    }
    m_planets.push_back(PlanetRecord{});
    m_planets.back().planet = name;
    return m_planets.back();
}

// Cuts to whole tenths instead of rounding: 83456 ms is 834 tenths, giving "1:23.4". Minutes have
// no upper limit, so an hour reads "60:00.0".
std::string timeText(Uint32 milliseconds) {
    const Uint32 tenths = milliseconds / 100;
    const Uint32 minutes = tenths / 600;
    const Uint32 seconds = (tenths / 10) % 60;
    return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds) +
           "." + std::to_string(tenths % 10);
}
