// SPDX-License-Identifier: GPL-3.0-or-later
// The game and korvath-check read a wave file alike: for every wave file the
// fuzzers start from, every one of the bad-input table and the checker's own
// fixtures, the ships a real wave manager puts in the sky are the records
// the checker reads (it reads through WaveReader::readFile, asking for the
// records past the limit to be counted), name, position and delay, and the
// game says a wave is too long exactly when the checker's reading stopped at
// the limit.

#include "FakePlatform.h"
#include "Foe.h"
#include "HitManager.h"
#include "LogCapture.h"
#include "Rules/GameLimits.h"
#include "Rules/WaveReader.h"
#include "TestSupport.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kPlanet = "Rules";
const std::string kWavePath = std::string("Levels/") + kPlanet + "/w_1.txt";
const std::string kWaveTooLong =
    "Vague trop longue, seuls les 1000 premiers vaisseaux sont lus : " + kWavePath + "\n";

// A wave file to play: its bytes, or a folder or nothing in its place.
struct WaveCase {
    std::string name;
    enum class Kind { Text, Folder, Missing } kind = Kind::Text;
    std::string text;
};

std::string caseName(const std::string& path) {
    std::string name;
    for (char c : path) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

std::string repeated(const std::string& record, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += record;
    }
    return text;
}

// The files under the folder whose names start with prefix, with the part
// of each before the first 0x01 byte (a fuzz input's wave part).
void addFiles(std::vector<WaveCase>& cases, const std::string& root, const std::string& prefix) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename().string().rfind(prefix, 0) == 0) {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        const std::string bytes = readFile(path.string());
        const std::string relative = fs::relative(path, fs::path(root).parent_path()).string();
        cases.push_back(
            {caseName(relative), WaveCase::Kind::Text, bytes.substr(0, bytes.find('\1'))});
    }
}

std::vector<WaveCase> waveCases() {
    std::vector<WaveCase> cases;
    // The fuzzers' seeds, their kept inputs, and the checker's fixtures.
    addFiles(cases, shippedDataDir() + "/Levels", "w_");
    addFiles(cases, fixtureDir() + "/bad", "w_");
    addFiles(cases, fixtureDir() + "/check", "w_");
    addFiles(cases, fixtureDir() + "/../fuzz/regressions/fuzz_wave", "");
    // The waves the bad-input table writes.
    using Kind = WaveCase::Kind;
    cases.push_back({"BadInputEmpty", Kind::Text, ""});
    cases.push_back({"BadInputFolder", Kind::Folder, ""});
    cases.push_back({"BadInputMissing", Kind::Missing, ""});
    cases.push_back({"BadInputMillionLines", Kind::Text, repeated("scout 50 0\n", 1000000)});
    cases.push_back({"BadInputNumbersOutOfRange", Kind::Text,
                     "scout -5 -100\nscout 0 -32768\nscout 40000 0\nscout 50 0\n"});
    cases.push_back({"BadInputCutShort", Kind::Text, "scout 30"});
    cases.push_back({"BadInputGhost", Kind::Text, "ghost 50 0\n"});
    // Around the limit.
    cases.push_back({"ExactlyTheMost", Kind::Text, repeated("Drone 50 0\n", kMaxFoesPerWave)});
    cases.push_back({"TwelveHundred", Kind::Text, repeated("Drone 50 0\n", 1200)});
    cases.push_back(
        {"OneMoreCutShort", Kind::Text, repeated("Drone 50 0\n", kMaxFoesPerWave) + "Frelon 20\n"});
    return cases;
}

// A name the game can open a shape file for, in the level folder itself.
bool namesAShapeFile(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.size() < 200 &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// Each ship name gets a shape of a size of its own, so that a foe's size
// tells which name it was built from.
using Size = std::pair<Uint16, Uint16>;

Size sizeOfName(std::size_t k) {
    constexpr std::size_t perRow = 64;
    return {static_cast<Uint16>(kCellPixels * (1 + k % perRow)),
            static_cast<Uint16>(kCellPixels * (1 + k / perRow))};
}

std::map<std::string, Size> writeShapes(const std::vector<WaveRecord>& records) {
    std::map<std::string, Size> sizes;
    for (const WaveRecord& record : records) {
        if (!namesAShapeFile(record.shipName) || sizes.count(record.shipName) != 0) {
            continue;
        }
        const Size size = sizeOfName(sizes.size());
        std::vector<std::string> rows(size.second / kCellPixels,
                                      std::string(size.first / kCellPixels, '#'));
        rows[0][0] = 'm';
        writeShape(std::string("Levels/") + kPlanet + "/" + record.shipName + ".txt", rows);
        sizes[record.shipName] = size;
    }
    return sizes;
}

void writeWave(const WaveCase& c) {
    fs::create_directories(std::string("Levels/") + kPlanet);
    if (c.kind == WaveCase::Kind::Text) {
        writeFile(kWavePath, c.text);
    } else if (c.kind == WaveCase::Kind::Folder) {
        fs::create_directories(kWavePath);
    }
}

// The first wave as the game flies it.
struct Sky {
    std::vector<SDL_Rect> places;
    std::vector<SDL_Rect> hitBoxes;
    std::string said; // on standard error
};

Sky flyFirstWave() {
    Sky sky;
    HitManager hits;
    WaveManager waves;
    waves.giveHitManager(&hits);
    waves.reset();
    waves.setPlanet(kPlanet);
    LogCapture errors;
    waves.nextWave();
    sky.said = errors.take();
    for (Foe* foe : *waves.getFoes()) {
        sky.places.push_back(*foe->getPos());
        sky.hitBoxes.push_back(*foe->getHitBox());
    }
    hits.clean();
    waves.clean();
    return sky;
}

class RuleBook : public ::testing::TestWithParam<WaveCase> {
protected:
    void SetUp() override { FakePlatform::reset(); }
    ScratchDir m_dir;
};

TEST_P(RuleBook, TheGameFliesTheRecordsTheCheckerReads) {
    const WaveCase& c = GetParam();
    writeWave(c);
    const WaveReading reading = WaveReader::readFile(kWavePath, WaveReader::Rest::Count);
    const std::map<std::string, Size> sizes = writeShapes(reading.records);

    const Sky sky = flyFirstWave();

    ASSERT_EQ(sky.places.size(), reading.records.size());
    for (std::size_t i = 0; i < reading.records.size(); ++i) {
        const WaveRecord& record = reading.records[i];
        const SDL_Rect& place = sky.places[i];
        const auto size = sizes.find(record.shipName);
        if (size != sizes.end()) {
            EXPECT_EQ(Size(place.w, place.h), size->second) << "record " << i;
        }
        // The top edge at shipPos percent of the placement height, the left
        // edge shipLate pixels beyond the left edge of the screen.
        EXPECT_EQ(place.y, static_cast<Sint16>(record.shipPos * kPlacementHeight / 100))
            << "record " << i;
        EXPECT_EQ(place.x, static_cast<Sint16>(-(sky.hitBoxes[i].w + record.shipLate)))
            << "record " << i;
    }
    const bool tooLong = reading.stop == WaveStop::RecordLimit;
    EXPECT_EQ(sky.said, tooLong ? kWaveTooLong : "");
    if (tooLong) {
        EXPECT_EQ(sky.places.size(), kMaxFoesPerWave);
    }
    if (c.kind != WaveCase::Kind::Text) {
        EXPECT_EQ(reading.stop,
                  c.kind == WaveCase::Kind::Folder ? WaveStop::NotAFile : WaveStop::NoFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, RuleBook, ::testing::ValuesIn(waveCases()),
                         [](const ::testing::TestParamInfo<WaveCase>& info) {
                             return info.param.name;
                         });

TEST(RuleBookLimit, OfTwelveHundredRecordsTheGameFliesAThousandAndTheRestAreCounted) {
    FakePlatform::reset();
    ScratchDir dir;
    writeWave({"", WaveCase::Kind::Text, repeated("Drone 50 0\n", 1200)});
    writeShape(std::string("Levels/") + kPlanet + "/Drone.txt", {"#m#"});

    const Sky sky = flyFirstWave();
    EXPECT_EQ(sky.places.size(), 1000u);
    EXPECT_EQ(sky.said, kWaveTooLong);

    const WaveReading reading = WaveReader::readFile(kWavePath, WaveReader::Rest::Count);
    EXPECT_EQ(reading.records.size(), 1000u);
    EXPECT_EQ(reading.stop, WaveStop::RecordLimit);
    EXPECT_EQ(reading.unread, 200u);
    EXPECT_EQ(reading.line, 1001u);
}

} // namespace
