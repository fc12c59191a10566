// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what the game expects in their place: a FIFO with no
// writer, a device that never ends, a folder, a link out, a file far larger
// than its kind. Every reader answers at once and within its bound: the
// FIFO is never waited on, /dev/zero never read to its end, an index never
// past its ten thousand lines.

#include "Ally.h"
#include "Common/RegularFile.h"
#include "Common/TextFile.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "LogCapture.h"
#include "Replay/DataFiles.h"
#include "Rules/HangarIndex.h"
#include "Rules/SaveReading.h"
#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A reader that waits on a FIFO ends the test program here, as a failure.
class Deadline {
public:
    Deadline() { alarm(20); }
    ~Deadline() { alarm(0); }
};

// How a hostile file is put in a path's place.
struct Hostile {
    const char* what;
    std::function<void(const std::string&)> make;
    RegularFile::Status status;
};

void makeParents(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent);
    }
}

void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.what;
}

const Hostile kHostile[] = {
    {"a FIFO with no writer",
     [](const std::string& path) {
         makeParents(path);
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
     },
     RegularFile::Status::NotAFile},
    {"a link to /dev/zero",
     [](const std::string& path) {
         makeParents(path);
         fs::create_symlink("/dev/zero", path);
     },
     RegularFile::Status::NotAFile},
    {"a folder", [](const std::string& path) { fs::create_directories(path); },
     RegularFile::Status::Missing},
    {"a link to nothing",
     [](const std::string& path) {
         makeParents(path);
         fs::create_symlink("nowhere/at/all", path);
     },
     RegularFile::Status::Missing},
};

class HostileFile : public ::testing::TestWithParam<Hostile> {
protected:
    ScratchDir m_dir;
    Deadline m_deadline;
};

TEST_P(HostileFile, IsToldApartAtOnceAndReadsAsNothing) {
    GetParam().make("file.txt");
    RegularFile file("file.txt");
    EXPECT_EQ(file.status(), GetParam().status);
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Open;
    RegularFile::readAll("file.txt", 1024, bytes, status);
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(readLines("file.txt").empty());
}

// Each index of the hangar: nothing read, a line that says why (a folder or
// nothing at all is simply missing), and the hangar's designed answer.
TEST_P(HostileFile, AsAnIndexTheHangarEndsWithItsDesignedLine) {
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Ships", {"Gunner"});
    writePlayerShip("Gunner", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
    for (const char* index : {"Levels/index.txt", "Ships/index.txt", "Saves/index.txt"}) {
        const std::string kept = readFile(index);
        fs::remove(index);
        GetParam().make(index);
        LogCapture log;
        EXPECT_TRUE(HangarIndex::readIndexFile(index).empty()) << index;
        const bool said = GetParam().status == RegularFile::Status::NotAFile;
        EXPECT_EQ(log.take(),
                  said ? std::string(index) + ": not a regular file, read as an empty index\n"
                       : std::string())
            << index;
        FakePlatform::reset();
        Game game;
        ASSERT_TRUE(game.init());
        StdoutCapture out;
        EXPECT_EQ(game.menu(), "Quit") << index;
        EXPECT_EQ(out.text(), "Problème de lecture d'un index.\n") << index;
        fs::remove_all(index);
        writeFile(index, kept);
    }
}

// A ship's shape and a pilot's save: the ship has no cell, the save reads as
// none could be, and neither is waited on.
TEST_P(HostileFile, AsAShapeOrASaveNothingIsWaitedOn) {
    GetParam().make("Ships/Gunner.txt");
    Ally ship;
    ship.loadShape("Ships/Gunner.txt");
    EXPECT_EQ(ship.countCPU(), 0u);
    GetParam().make("Saves/Ace.txt");
    const SaveReading reading = readSaveFile("Saves/Ace.txt");
    EXPECT_EQ(reading.count, 0u);
}

// The recorder fingerprints a mission's data files: one that is not a file
// is left out, never waited on.
TEST_P(HostileFile, AmongALevelsFilesTheRecordingLeavesItOut) {
    writeWaveFile("Alpha", 1, "scout 50 0\n");
    GetParam().make("Levels/Alpha/scout.txt");
    const std::vector<DataFile> files = missionDataFiles("Alpha", "Gunner");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, "Levels/Alpha/w_1.txt");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

// An index of ten million lines: its first ten thousand, and a line naming
// where the rest begins.
TEST(HugeFiles, AnIndexIsReadToItsTenThousandthLine) {
    ScratchDir dir;
    Deadline deadline;
    std::string lines;
    for (int k = 0; k < 200000; ++k) {
        lines += "Pilote\n";
    }
    writeFile("index.txt", lines);
    LogCapture log;
    const std::vector<std::string> names = HangarIndex::readIndexFile("index.txt");
    EXPECT_EQ(names.size(), HangarIndex::kMaxIndexLines);
    EXPECT_EQ(names.back(), "Pilote");
    EXPECT_EQ(log.take(), "index.txt:10001: more than 10000 lines; the rest is not read\n");
}

TEST(HugeFiles, AnIndexPastAMegabyteStopsThere) {
    ScratchDir dir;
    Deadline deadline;
    writeFile("index.txt", "Pilote\n" + std::string(2 * 1024 * 1024, 'x') + "\nLast\n");
    LogCapture log;
    const std::vector<std::string> names = HangarIndex::readIndexFile("index.txt");
    EXPECT_EQ(names, std::vector<std::string>{"Pilote"});
    EXPECT_EQ(log.take(), "index.txt:2: the index is larger than 1024 KB; the rest is not read\n");
}

// A save past 4 KB keeps the values a profile reads from its start, and is
// not a save the game wrote: it is never written over.
TEST(HugeFiles, ASavePastFourKilobytesIsReadFromItsStartAndNotTrusted) {
    ScratchDir dir;
    Deadline deadline;
    writeFile("Saves/Ace.txt", pilotSave(90, 7, true, "11111111") + std::string(8192, '\n'));
    const SaveReading reading = readSaveFile("Saves/Ace.txt");
    EXPECT_FALSE(reading.readable());
    EXPECT_EQ(reading.values[0], 90u);
    EXPECT_EQ(reading.values[1], 7u);
}

// Exactly at the bound is within it.
TEST(HugeFiles, AFileOfExactlyTheBoundIsReadWhole) {
    ScratchDir dir;
    writeFile("file.txt", std::string(1024, 'a'));
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    EXPECT_TRUE(RegularFile::readAll("file.txt", 1024, bytes, status));
    EXPECT_EQ(bytes.size(), 1024u);
    EXPECT_FALSE(RegularFile::readAll("file.txt", 1023, bytes, status));
    EXPECT_EQ(bytes.size(), 1023u);
}

} // namespace
