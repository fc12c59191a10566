// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ScoreList.h"

#include "App/ReplayRun.h"
#include "Common/Log.h"
#include "Records/MissionScore.h"
#include "Records/MissionTally.h"
#include "Records/RecordBook.h"
#include "Replay/Replay.h"
#include "Replay/ReplayText.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t kColumns = 9;
using Row = std::array<std::string, kColumns>;

const Row kHeadings = {"Pilot", "Planet", "Rank", "Score",    "Time",
                       "Kills", "Hits",   "Date", "Recording"};
// The columns of numbers, aligned right.
constexpr std::array<bool, kColumns> kRightAligned = {false, false, true,  true, true,
                                                      true,  true,  false, false};

const char* const kVerified = "verified";
const char* const kNotVerified = "DOES NOT VERIFY";

// The game object prints its start-up line on standard output: while a
// recording is verified, that line goes nowhere, so that the table is all
// the output holds.
class QuietOutput {
public:
    QuietOutput() : m_kept(std::cout.rdbuf(m_nowhere.rdbuf())) {}
    ~QuietOutput() { std::cout.rdbuf(m_kept); }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    std::ostringstream m_nowhere;
    std::streambuf* m_kept;
};

// Whether the recording is the mission of the row and plays again as it
// was recorded; the word for the row's last column.
std::string verifyRecording(const RecordBook& book, const std::string& pilot,
                            const std::string& planet, const RecordEntry& entry, bool& fine) {
    fine = false;
    if (entry.recording.empty()) {
        return "NO RECORDING";
    }
    const std::string path = book.pathOf(entry.recording);
    Replay replay;
    std::string why;
    if (!readReplay(path, replay, why)) {
        Log::line("korvath: " + path + ": " + why);
        return std::string(kNotVerified) + " (" + entry.recording + ")";
    }
    if (replay.planet != planet || replay.pilot.name != pilot ||
        replay.outcome != ReplayOutcome::Won) {
        Log::line("korvath: " + path + ": the recording is of another mission");
        return std::string(kNotVerified) + " (" + entry.recording + ")";
    }
    int status = 0;
    MissionTally tally;
    {
        const QuietOutput quiet;
        status = verifyReplay(path, tally);
    }
    if (status != 0) {
        return std::string(kNotVerified) + " (" + entry.recording + ")";
    }
    // The row's figures are those the mission gives as it plays again.
    const Uint32 score = MissionScore::of(tally, true, 0).total;
    if (score != entry.score || tally.time() != entry.time || tally.kills() != entry.kills) {
        Log::line("korvath: " + path + ": played again, the mission scores " +
                  std::to_string(score) + " in " + timeText(tally.time()) + " with " +
                  std::to_string(tally.kills()) + " kills, not as its row says");
        return std::string(kNotVerified) + " (the score is not the recording's)";
    }
    fine = true;
    return kVerified;
}

void writeTable(std::ostream& out, const std::vector<Row>& rows) {
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const std::string pad(widths[c] - row[c].size(), ' ');
            const bool last = c + 1 == kColumns;
            line += kRightAligned[c] ? pad + row[c] : row[c] + (last ? "" : pad);
            line += last ? "" : "  ";
        }
        out << line << "\n";
    }
}

} // namespace

int listScores(std::ostream& out, const std::string& folder) {
    const RecordBook book(folder);
    std::vector<Row> rows = {kHeadings};
    bool allFine = true;
    for (const std::string& pilot : book.pilots()) {
        const PilotRecords records = book.load(pilot);
        for (const PlanetRecord& planet : records.planets()) {
            for (std::size_t i = 0; i < planet.best.size(); ++i) {
                const RecordEntry& entry = planet.best[i];
                bool fine = false;
                const std::string verdict =
                    verifyRecording(book, pilot, planet.planet, entry, fine);
                allFine = allFine && fine;
                rows.push_back({pilot, planet.planet, std::to_string(i + 1),
                                std::to_string(entry.score), timeText(entry.time),
                                std::to_string(entry.kills), std::to_string(entry.hits), entry.date,
                                verdict});
            }
        }
    }
    if (rows.size() == 1) {
        out << "No high scores yet: " << folder << "/ keeps none.\n";
        return 0;
    }
    writeTable(out, rows);
    out << std::flush;
    return allFine ? 0 : 1;
}
