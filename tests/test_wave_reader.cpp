// SPDX-License-Identifier: GPL-3.0-or-later
// The wave reader that the game and korvath-check share: foe records read by
// the stream's own extraction, each with the line and column of its ship
// name, and the reason the reading stopped, from small texts in memory.

#include "FakePlatform.h"
#include "Rules/GameLimits.h"
#include "Rules/WaveReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A record as the table writes it: name, position, delay, line, column.
struct Rec {
    std::string name;
    int pos;
    int late;
    std::size_t line;
    std::size_t column;
    // Compares the place as well as the values, so a record read correctly but located wrongly
    // still fails its case.
    bool operator==(const Rec& o) const {
        return name == o.name && pos == o.pos && late == o.late && line == o.line &&
               column == o.column;
    }
};

// Lets a failed comparison print readable records. It has to stay in the namespace of Rec, because
// the test library finds it through the type of its argument.
std::ostream& operator<<(std::ostream& out, const Rec& r) {
    return out << "{" << r.name << " " << r.pos << " " << r.late << " at " << r.line << ":"
               << r.column << "}";
}

// Copies the reader's records into the table's own type, so that a whole reading compares with one
// EXPECT_EQ. The braces fill Rec in the order of its fields; a reordered Rec would swap position
// and delay unnoticed, both being int.
std::vector<Rec> recordsOf(const WaveReading& reading) {
    std::vector<Rec> found;
    for (const WaveRecord& r : reading.records) {
        found.push_back({r.shipName, r.shipPos, r.shipLate, r.line, r.column});
    }
    return found;
}

constexpr WaveStop End = WaveStop::EndOfFile;
constexpr WaveStop Bad = WaveStop::UnreadableNumber;
constexpr WaveField Pos = WaveField::Position;
constexpr WaveField Late = WaveField::Delay;

struct TextCase {
    const char* what;
    std::string text;
    std::vector<Rec> records;
    WaveStop stop;
    // UnreadableNumber only: which number, the word in its place and where.
    WaveField field;
    // Empty, with line and column 0, when the text ends before the number: there is then no word
    // to point at.
    std::string word;
    std::size_t line;
    std::size_t column;
};

// Built on the first call and shared by the test on texts and the test on files, so both ways of
// reading must agree on the same cases. The reference stays valid because the table is static.
const std::vector<TextCase>& textCases() {
    // Columns count bytes from 1, a tab being one: in "A\t1\t2\vB" the B is at 7. A number that
    // can't be read leaves 0 in its record, which is kept, and ends the reading: -32769 gives 0,
    // not the nearest value that fits. In "Drone 5x 3" the position takes the 5 and the delay then
    // meets "x" at column 8, so the 3 is never reached.
    static const std::vector<TextCase> table = {
        {"one record", "Drone 50 0\n", {{"Drone", 50, 0, 1, 1}}, End, Pos, "", 0, 0},
        {"an empty file", "", {}, End, Pos, "", 0, 0},
        {"blank lines only", "\n \t\n", {}, End, Pos, "", 0, 0},
        {"records spread over lines, blanks before",
         "\n  Drone 50 0\n\nFrelon\n20\n-7",
         {{"Drone", 50, 0, 2, 3}, {"Frelon", 20, -7, 4, 1}},
         End,
         Pos,
         "",
         0,
         0},
        {"a name right after the digits",
         "Drone 50 0Frelon 20 0\n",
         {{"Drone", 50, 0, 1, 1}, {"Frelon", 20, 0, 1, 11}},
         End,
         Pos,
         "",
         0,
         0},
        {"tabs, vertical tab and carriage returns are blanks",
         "A\t1\t2\vB 3 4\r\nC 5 6\r\n",
         {{"A", 1, 2, 1, 1}, {"B", 3, 4, 1, 7}, {"C", 5, 6, 2, 1}},
         End,
         Pos,
         "",
         0,
         0},
        {"signs and leading zeros",
         "Drone +5 -3\nDrone 007 -0\n",
         {{"Drone", 5, -3, 1, 1}, {"Drone", 7, 0, 2, 1}},
         End,
         Pos,
         "",
         0,
         0},
        {"the ends of 16 bits",
         "Drone 32767 -32768\n",
         {{"Drone", 32767, -32768, 1, 1}},
         End,
         Pos,
         "",
         0,
         0},
        {"a NUL byte belongs to the name",
         std::string("\0scout 5 6\n", 11),
         {{std::string("\0scout", 6), 5, 6, 1, 1}},
         End,
         Pos,
         "",
         0,
         0},
        {"a position beyond 16 bits",
         "Drone 32768 0\nFrelon 1 1\n",
         {{"Drone", 0, 0, 1, 1}},
         Bad,
         Pos,
         "32768",
         1,
         7},
        {"a delay below 16 bits",
         "Drone 5 -32769\n",
         {{"Drone", 5, 0, 1, 1}},
         Bad,
         Late,
         "-32769",
         1,
         9},
        {"twenty digits",
         "Drone 99999999999999999999 1\n",
         {{"Drone", 0, 0, 1, 1}},
         Bad,
         Pos,
         "99999999999999999999",
         1,
         7},
        {"a word for a position",
         "Drone 10 0\nDrone\n  fifty 0\nFrelon 1 1\n",
         {{"Drone", 10, 0, 1, 1}, {"Drone", 0, 0, 2, 1}},
         Bad,
         Pos,
         "fifty",
         3,
         3},
        {"digits then letters: the letters are the next number",
         "Drone 5x 3\n",
         {{"Drone", 5, 0, 1, 1}},
         Bad,
         Late,
         "x",
         1,
         8},
        {"no exponent", "Drone 1e5 0\n", {{"Drone", 1, 0, 1, 1}}, Bad, Late, "e5", 1, 8},
        {"no hexadecimal", "Drone 0x10 4\n", {{"Drone", 0, 0, 1, 1}}, Bad, Late, "x10", 1, 8},
        {"a lone sign", "Drone 50 -", {{"Drone", 50, 0, 1, 1}}, Bad, Late, "-", 1, 10},
        {"a record cut short of its delay",
         "Drone 50\n",
         {{"Drone", 50, 0, 1, 1}},
         Bad,
         Late,
         "",
         0,
         0},
        {"a record cut short of both numbers",
         "Drone 50 0\nFrelon\n",
         {{"Drone", 50, 0, 1, 1}, {"Frelon", 0, 0, 2, 1}},
         Bad,
         Pos,
         "",
         0,
         0},
    };
    return table;
}

TEST(WaveReader, ReadsTheRecordsOfATextAndTellsWhyItStopped) {
    for (const TextCase& c : textCases()) {
        const WaveReading reading = WaveReader::readText(c.text);
        EXPECT_EQ(recordsOf(reading), c.records) << c.what;
        EXPECT_EQ(reading.stop, c.stop) << c.what;
        // Field, word and place describe an unreadable number, so they are compared here just for
        // that stop.
        if (c.stop != WaveStop::UnreadableNumber) {
            continue;
        }
        EXPECT_EQ(reading.field, c.field) << c.what;
        EXPECT_EQ(reading.word, c.word) << c.what;
        EXPECT_EQ(reading.line, c.line) << c.what;
        EXPECT_EQ(reading.column, c.column) << c.what;
    }
}

std::string repeated(const std::string& record, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += record;
    }
    return text;
}

struct LimitCase {
    const char* what;
    std::string tail; // after kMaxFoesPerWave records "A 1 2\n"
    WaveStop stop;
    // Expected with Rest::Count. A record counts once its name is read, even if cut short, as "B
    // 3" does; an unreadable number ends the count, so of "B 3 x\nC 1 1\n" only the first counts.
    std::size_t unreadCounted;
};

TEST(WaveReader, StopsAtTheMostShipsAWaveHoldsAndCountsTheRestWhenAsked) {
    const LimitCase cases[] = {
        {"exactly the most", "", WaveStop::EndOfFile, 0},
        {"two more records", "B 3 4\n  C 5 6\n", WaveStop::RecordLimit, 2},
        {"one more, cut short", "B 3\n", WaveStop::RecordLimit, 1},
        {"the rest ends at an unreadable number", "B 3 x\nC 1 1\n", WaveStop::RecordLimit, 1},
        {"a thousand more", repeated("D 7 8\n", 1000), WaveStop::RecordLimit, 1000},
    };
    // One record a line, so the last record that fits stands on line kMaxFoesPerWave and the first
    // one too many on the line after it.
    const std::string head = repeated("A 1 2\n", kMaxFoesPerWave);
    for (const LimitCase& c : cases) {
        // Without Rest::Count the reader reports a single unread record however many follow,
        // enough to tell that the limit was passed.
        const WaveReading skipped = WaveReader::readText(head + c.tail);
        const WaveReading counted = WaveReader::readText(head + c.tail, WaveReader::Rest::Count);
        // Counting the rest must change neither the records kept nor the reason for stopping, so
        // both readings face the same checks.
        for (const WaveReading* reading : {&skipped, &counted}) {
            ASSERT_EQ(reading->records.size(), kMaxFoesPerWave) << c.what;
            EXPECT_EQ(recordsOf(*reading).back(), (Rec{"A", 1, 2, kMaxFoesPerWave, 1})) << c.what;
            EXPECT_EQ(reading->stop, c.stop) << c.what;
        }
        if (c.stop != WaveStop::RecordLimit) {
            continue;
        }
        EXPECT_EQ(skipped.unread, 1u) << c.what;
        EXPECT_EQ(counted.unread, c.unreadCounted) << c.what;
        // The place given is that of the first record left out, not of where the counting ended:
        // with a thousand more records it is still the line right after the limit.
        EXPECT_EQ(counted.line, kMaxFoesPerWave + 1) << c.what;
        EXPECT_EQ(counted.column, 1u) << c.what;
    }
}

TEST(WaveReader, TheLastRecordThatFitsMayStillStopOnANumber) {
    // The head is one record short of the limit, so B is the last that fits and its bad delay lies
    // inside a kept record. The number is then the reason for stopping, not the limit, although C
    // follows. In "B 3 x" the "x" is at column 5.
    const std::string text = repeated("A 1 2\n", kMaxFoesPerWave - 1) + "B 3 x\nC 1 1\n";
    const WaveReading reading = WaveReader::readText(text, WaveReader::Rest::Count);
    ASSERT_EQ(reading.records.size(), kMaxFoesPerWave);
    EXPECT_EQ(reading.stop, WaveStop::UnreadableNumber);
    EXPECT_EQ(reading.word, "x");
    EXPECT_EQ(reading.line, kMaxFoesPerWave);
    EXPECT_EQ(reading.column, 5u);
}

class WaveReaderFile : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    ScratchDir m_dir;
};

TEST_F(WaveReaderFile, AFileReadsAsItsText) {
    for (const TextCase& c : textCases()) {
        writeFile("w_1.txt", c.text);
        const WaveReading reading = WaveReader::readFile("w_1.txt");
        EXPECT_EQ(recordsOf(reading), c.records) << c.what;
        EXPECT_EQ(reading.stop, c.stop) << c.what;
        // Unlike the test on texts, this one compares word and line for every stop, so a reading
        // that reaches the end must leave them empty and 0.
        EXPECT_EQ(reading.word, c.word) << c.what;
        EXPECT_EQ(reading.line, c.line) << c.what;
    }
}

TEST_F(WaveReaderFile, NoFileOrAFolderGivesNoRecord) {
    // Makes a folder whose own name is w_1.txt, so the path exists but can't be read as a file.
    std::filesystem::create_directories("Levels/w_1.txt");
    // This file exists so that the third path has something to hit: cut at its zero byte,
    // "w_2.txt\0.bak" would open it and give a record. The 12 is the full length, 7 before the
    // zero and 4 after, and the whole name has to be looked for.
    writeFile("w_2.txt", "Drone 50 0\n");
    const struct {
        std::string path;
        WaveStop stop;
    } cases[] = {
        {"nowhere.txt", WaveStop::NoFile},
        {"Levels/w_1.txt", WaveStop::NotAFile},
        {std::string("w_2.txt\0.bak", 12), WaveStop::NoFile},
    };
    for (const auto& c : cases) {
        const WaveReading reading = WaveReader::readFile(c.path, WaveReader::Rest::Count);
        EXPECT_TRUE(reading.records.empty()) << c.path;
        EXPECT_EQ(reading.stop, c.stop) << c.path;
    }
}

} // namespace
