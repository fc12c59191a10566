// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ScoreList.h"

#include "App/ReplayRun.h"
#include "Common/Log.h"
#include "Records/MissionScore.h"
#include "Records/MissionTally.h"
#include "Records/RecordBook.h"
#include "Replay/Replay.h"
#include "Replay/ReplayText.h"
#include "Text/Tr.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t kColumns = 9;
using Row = std::array<std::string, kColumns>;

const Row kHeadings = {N_("Pilot"), N_("Planet"), N_("Rank"), N_("Score"),    N_("Time"),
                       N_("Kills"), N_("Hits"),   N_("Date"), N_("Recording")};
// The columns of numbers, aligned right.
constexpr std::array<bool, kColumns> kRightAligned = {false, false, true,  true, true,
                                                      true,  true,  false, false};

const char* const kVerified = N_("verified");
const char* const kNotVerified = N_("DOES NOT VERIFY");

// "DOES NOT VERIFY (why)", in the language spoken.
std::string notVerified(const std::string& why) {
    return trf("%1 (%2)", {tr(kNotVerified), why});
}

// The headings in the language spoken.
Row headings() {
    Row row;
    std::transform(kHeadings.begin(), kHeadings.end(), row.begin(),
                   [](const std::string& heading) { return std::string(tr(heading.c_str())); });
    return row;
}

// The width of a text in characters: a translated heading or verdict may
// hold letters of more than one byte.
std::size_t shownWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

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
        return tr("NO RECORDING");
    }
    const std::string path = book.pathOf(entry.recording);
    Replay replay;
    std::string why;
    if (!readReplay(path, replay, why)) {
        Log::line(trf("korvath: %1: %2", {path, why}));
        return notVerified(entry.recording);
    }
    if (replay.planet != planet || replay.pilot.name != pilot ||
        replay.outcome != ReplayOutcome::Won) {
        Log::line(trf("korvath: %1: the recording is of another mission", {path}));
        return notVerified(entry.recording);
    }
    int status = 0;
    MissionTally tally;
    {
        const QuietOutput quiet;
        status = verifyReplay(path, tally);
    }
    if (status != 0) {
        return notVerified(entry.recording);
    }
    // The row's figures are those the mission gives as it plays again.
    const Uint32 score = MissionScore::of(tally, true, 0).total;
    if (score != entry.score || tally.time() != entry.time || tally.kills() != entry.kills) {
        Log::line(trf(
            "korvath: %1: played again, the mission scores %2 in %3 with %4 kills, "
            "not as its row says",
            {path, std::to_string(score), timeText(tally.time()), std::to_string(tally.kills())}));
        return notVerified(tr("the score is not the recording's"));
    }
    fine = true;
    return tr(kVerified);
}

void writeTable(std::ostream& out, const std::vector<Row>& rows) {
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], shownWidth(row[c]));
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const std::string pad(widths[c] - shownWidth(row[c]), ' ');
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
    std::vector<Row> rows = {headings()};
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
        out << trf("No high scores yet: %1/ keeps none.\n", {folder});
        return 0;
    }
    writeTable(out, rows);
    out << std::flush;
    return allFine ? 0 : 1;
}
