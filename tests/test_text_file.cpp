// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's text files into lines: byte for byte, split only at line
// feeds, with a bounded variant for readers that must not let a huge file
// take all the memory.

#include "Common/TextFile.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    ScratchDir m_dir;
};

struct LinesCase {
    const char* what;
    std::string content;
    Lines lines;
};

TEST_F(TextFileTest, LinesEndAtLineFeedsAndKeepEveryOtherByte) {
    // In "a\n\n" the first feed ends "a" and the second ends an empty line; nothing follows it, so
    // there is no third. The zero byte case gives std::string an explicit length, since otherwise
    // the text would stop at the zero.
    const LinesCase cases[] = {
        {"empty line in the middle", "ab\n\ncde", {"ab", "", "cde"}},
        {"final line feed adds no empty line", "ab\ncd\n", {"ab", "cd"}},
        {"last line without its line feed", "ab\ncd", {"ab", "cd"}},
        {"empty file", "", {}},
        {"a lone line feed is one empty line", "\n", {""}},
        {"two line feeds at the end", "a\n\n", {"a", ""}},
        {"carriage return and tab kept", "a\r\n\tb \n", {"a\r", "\tb "}},
        {"leading spaces kept", "  x\n", {"  x"}},
        {"zero byte kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const LinesCase& c : cases) {
        writeFile("file.txt", c.content);
        EXPECT_EQ(readLines("file.txt"), c.lines) << c.what;
    }
}

TEST_F(TextFileTest, AMissingFileReadsAsEmpty) {
    EXPECT_TRUE(readLines("nowhere.txt").empty());
    // Filled beforehand, to show that the reader empties the caller's list even when there is no
    // file to read.
    Lines lines{"left over"};
    // The result tells whether the limits were kept, not whether a file was found: a missing file
    // breaks neither.
    EXPECT_TRUE(readLinesWithin("nowhere.txt", 10, 10, lines));
    EXPECT_TRUE(lines.empty());
}

struct BoundCase {
    const char* what;
    std::string content;
    bool fits;
};

// At most 3 bytes a line and 2 lines.
TEST_F(TextFileTest, TheBoundedReaderRefusesALongerLineOrMoreLines) {
    const BoundCase cases[] = {
        {"exactly at both limits", "abc\ndef\n", true},
        {"last line at the limit, no line feed", "abc\ndef", true},
        {"one byte too long", "abcd\n", false},
        {"too long without line feed", "abcd", false},
        {"a third line", "a\nb\nc\n", false},
        {"a third line without line feed", "a\nb\nc", false},
        {"a third, empty line", "a\nb\n\n", false},
        {"a line feed is not counted as a byte", "abc\n", true},
    };
    for (const BoundCase& c : cases) {
        writeFile("file.txt", c.content);
        Lines lines;
        EXPECT_EQ(readLinesWithin("file.txt", 3, 2, lines), c.fits) << c.what;
        // After a refusal the test asks only that no more than the two allowed lines were stored,
        // not which ones.
        if (c.fits) {
            EXPECT_EQ(lines, readLines("file.txt")) << c.what;
        } else {
            EXPECT_LE(lines.size(), 2u) << c.what;
        }
    }
}

TEST_F(TextFileTest, TheBoundedReaderStopsEarlyInAHugeLine) {
    writeFile("file.txt", "ok\n" + std::string(200000, 'x') + "\nnever read\n");
    Lines lines;
    // The limit is 8191 bytes and the middle line has 200000, so the reading ends inside it. "ok"
    // was complete before that and stays; neither a piece of the long line nor the line after it
    // is stored.
    EXPECT_FALSE(readLinesWithin("file.txt", 8191, 8191, lines));
    EXPECT_EQ(lines, Lines{"ok"});
}

} // namespace
