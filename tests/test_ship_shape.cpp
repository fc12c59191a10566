// SPDX-License-Identifier: GPL-3.0-or-later
// The shape reader that the ships and korvath-check share: a shape file read
// into the grid of cells, the heart, the mounts, the shield cells and the
// lasers, turned round for the player's side; and a ship loaded from a file
// holds exactly what the reader makes of that file, so the checker's word on
// a modder's ship is the game's.

#include "Rules/ShipShape.h"

#include "SpaceShip.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::string>;

// A cell as row and column, for comparing role lists.
using Place = std::pair<int, int>;

// The order of the list is kept, so comparing two results checks the order in which the cells were
// found as well as the cells themselves.
std::vector<Place> places(const std::vector<ShapeCell>& cells) {
    std::vector<Place> out;
    for (const ShapeCell& cell : cells) {
        out.emplace_back(cell.row, cell.column);
    }
    return out;
}

// The whole reading of a few lines, side by side with what it must give.
struct ShapeCase {
    // Put into the failure trace, so a broken row of the table can be told from its neighbours.
    const char* what;
    Rows lines;
    bool facingLeft;
    // The grid after filling up and after any turn, each row as long as the longest line: {"ab",
    // "", "cde"} gives three rows of three cells.
    Rows cells;
    // Row then column in the grid after the turn, like every place in the lists below.
    Place heart;
    // The mounts of the Gun (identifier 1) and of the Brexit (6), the only
    // ones these shapes carry.
    std::vector<Place> guns;
    std::vector<Place> brexits;
    // A shield pair is listed once, at its '(' and not at its ')': "m()" gives {0, 1}. Turned
    // round, "m()[-" is five columns wide, so column 1 becomes 5 - 1 - 1 = 3.
    std::vector<Place> shields;
    // A laser is listed at the letter between its braces: in "{r}" that is column 1.
    std::vector<Place> lasers;
};

// clang-format off
// The file's lines and its side; the grid as read; the heart; the Gun and
// Brexit mounts, the shield cells and the lasers.
const ShapeCase shapeCases[] = {
    {"short lines are filled up with empty cells, an empty line is a row of them",
     {"ab", "", "cde"}, false,
     {"ab ",
      "   ",
      "cde"},
     {0, 0}, {}, {}, {}, {}},
    {"a tab and a carriage return are cells like any other byte",
     {"m\t", "x\r"}, false,
     {"m\t",
      "x\r"},
     {0, 0}, {}, {}, {}, {}},
    {"a mount is the code after the '[', a '[' before another byte is plain armour",
     {"m", "[x", "    [-"}, false,
     {"m     ",
      "[x    ",
      "    [-"},
     {0, 0}, {{2, 5}}, {}, {}, {}},
    {"the last 'm' in reading order is the heart",
     {"m  m", " m  "}, false,
     {"m  m",
      " m  "},
     {1, 1}, {}, {}, {}, {}},
    {"a shield pair and a laser triple may end in the last column",
     {"m()", "{r}"}, false,
     {"m()",
      "{r}"},
     {0, 0}, {}, {}, {{0, 1}}, {{1, 1}}},
    {"groups overlap: '[{r}' is a Brexit mount on the '{' and a laser on the 'r'",
     {"m[{r}"}, false,
     {"m[{r}"},
     {0, 0}, {}, {{0, 2}}, {}, {{0, 3}}},
    {"the player's ship is turned round, its roles found before the turn",
     {"[-m"}, true,
     {"m-]"},
     {0, 0}, {{0, 1}}, {}, {}, {}},
    {"turned round, the characters that point one way point the other",
     {"m(/<{[", "){}>\\]"}, true,
     {"]}>\\)m",
      "[/<{}("},
     {0, 5}, {}, {}, {}, {}},
    {"turned round, every role follows its cell",
     {"m()[-", "{g}  "}, true,
     {"-]()m",
      "  {g}"},
     {0, 4}, {{0, 0}}, {}, {{0, 3}}, {{1, 3}}},
};
// clang-format on

TEST(ShipShape, ReadsTheGridTheHeartAndTheRolesOfAShapeFile) {
    for (const ShapeCase& c : shapeCases) {
        SCOPED_TRACE(c.what);
        const ShipShape shape = ShipShape::fromLines(c.lines, c.facingLeft);
        // A shape that does not fit carries no cells, so the comparisons below would only repeat
        // one failure. The assertion ends the whole test, and the later cases are not run.
        ASSERT_TRUE(shape.fits);
        EXPECT_EQ(shape.rows, c.cells.size());
        // Every row of the grid is filled up to the same width, so the first row can speak for all
        // of them.
        EXPECT_EQ(shape.columns, c.cells.front().size());
        EXPECT_EQ(shape.cells, c.cells);
        EXPECT_EQ(Place(shape.heartRow, shape.heartColumn), c.heart);
        EXPECT_EQ(places(shape.mounts[1]), c.guns);
        EXPECT_EQ(places(shape.mounts[6]), c.brexits);
        // Only identifiers 1 and 6 occur in the table. The rest must stay empty, or a mount could
        // be filed under a second weapon without any case noticing.
        for (int weapId : {0, 2, 3, 4, 5, 7, 8}) {
            EXPECT_TRUE(shape.mounts[weapId].empty()) << "identifier " << weapId;
        }
        EXPECT_EQ(places(shape.shields), c.shields);
        std::vector<Place> lasers;
        for (const ShapeLaser& laser : shape.lasers) {
            lasers.emplace_back(laser.row, laser.column);
        }
        EXPECT_EQ(lasers, c.lasers);
    }
}

TEST(ShipShape, EveryMountCodeMountsItsWeapon) {
    // The 'm' takes column 0 and each mount two columns after it, the '[' on the odd one and the
    // code on the even one. Weapon 1 is therefore at column 2 and weapon 8 at column 16, which is
    // the 2 * weapId below.
    const ShipShape shape = ShipShape::fromLines({"m[-[|[<[O[>[{[~[="}, false);
    for (int weapId = 1; weapId <= 8; ++weapId) {
        // The size is asserted first because front() on an empty list is undefined.
        ASSERT_EQ(shape.mounts[weapId].size(), 1u) << "identifier " << weapId;
        EXPECT_EQ(shape.mounts[weapId].front().column, 2 * weapId) << "identifier " << weapId;
    }
    // No code leads to identifier 0, so its list stays empty even when all eight weapons are
    // mounted.
    EXPECT_TRUE(shape.mounts[0].empty());
}

TEST(ShipShape, ALaserShinesTheColourOfItsLetterHalfTransparent) {
    struct Beam {
        char letter;
        std::uint8_t r, g, b;
    };
    // The four letters y, r, g and b have colours of their own. 'x' stands for a letter without
    // one and shines white, and so does 'm', although it is the heart's letter elsewhere.
    const Beam beams[] = {
        {'y', 0, 255, 255}, {'r', 255, 0, 0},     {'g', 0, 255, 0},
        {'b', 0, 0, 255},   {'x', 255, 255, 255}, {'m', 255, 255, 255},
    };
    for (const Beam& beam : beams) {
        SCOPED_TRACE(std::string("letter ") + beam.letter);
        const ShipShape shape =
            ShipShape::fromLines({std::string("m{") + beam.letter + "}"}, false);
        ASSERT_EQ(shape.lasers.size(), 1u);
        const ShapeLaser& laser = shape.lasers.front();
        EXPECT_EQ(laser.r, beam.r);
        EXPECT_EQ(laser.g, beam.g);
        EXPECT_EQ(laser.b, beam.b);
        EXPECT_EQ(laser.a, 128);
    }
}

TEST(ShipShape, WithoutAnMTheTopLeftCellOfTheFileStandsInAsTheHeartOnEitherSide) {
    for (bool facingLeft : {false, true}) {
        SCOPED_TRACE(facingLeft ? "turned round" : "facing right");
        const ShipShape armoured = ShipShape::fromLines({"ab", "c"}, facingLeft);
        EXPECT_EQ(armoured.heartRow, 0);
        EXPECT_EQ(armoured.heartColumn, facingLeft ? 1 : 0);
        EXPECT_TRUE(armoured.heartStands());

        const ShipShape blank = ShipShape::fromLines({" b", "c"}, facingLeft);
        EXPECT_EQ(blank.heartColumn, facingLeft ? 1 : 0);
        EXPECT_FALSE(blank.heartStands());
    }
}

TEST(ShipShape, AnEmptyOrMissingFileIsAnEmptyShapeWithoutAHeart) {
    ScratchDir dir;
    for (bool facingLeft : {false, true}) {
        SCOPED_TRACE(facingLeft ? "turned round" : "facing right");
        // Nothing in this test creates the named file, so read() has to come to the same empty
        // shape as fromLines() does for no lines at all.
        const ShipShape shapes[] = {ShipShape::fromLines({}, facingLeft),
                                    ShipShape::read("Ships/Nowhere.txt", facingLeft)};
        for (const ShipShape& shape : shapes) {
            // Having nothing to read is not a failure to fit: fits stays true, and a caller must
            // look at the rows or the heart to tell an empty shape from a real one.
            EXPECT_TRUE(shape.fits);
            EXPECT_EQ(shape.rows, 0);
            EXPECT_EQ(shape.columns, 0);
            EXPECT_TRUE(shape.cells.empty());
            EXPECT_FALSE(shape.heartStands());
            EXPECT_EQ(shape.cellCount(), 0u);
            EXPECT_EQ(shape.cpuNeed(), 0u);
        }
    }
    // The turn sends the heart of no column round to the last of 65536.
    EXPECT_EQ(ShipShape::fromLines({}, true).heartColumn, 65535);
}

TEST(ShipShape, AShapeFitsUpTo8191ColumnsAndRows) {
    // The last accepted width. One more '#' makes 8192 and the shape is refused.
    const std::string widest(8191, '#');
    EXPECT_TRUE(ShipShape::fromLines({widest}, false).fits);
    const ShipShape wide = ShipShape::fromLines({widest + "#"}, false);
    EXPECT_FALSE(wide.fits);
    // A refused shape is handed back without cells, not cut down to the limit.
    EXPECT_TRUE(wide.cells.empty());
    // One column wide, so only the number of rows can decide here.
    EXPECT_TRUE(ShipShape::fromLines(Rows(8191, "m"), false).fits);
    EXPECT_FALSE(ShipShape::fromLines(Rows(8192, "m"), false).fits);

    ScratchDir dir;
    // An output stream does not create missing folders, so without this the file would not be
    // written and read() would find nothing.
    fs::create_directories("Ships");
    // The 'm' and 8191 more cells make 8192 columns, one too many. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before it is read back.
    std::ofstream("Ships/Long.txt") << "m" << std::string(8191, '#') << "\n";
    const ShipShape read = ShipShape::read("Ships/Long.txt", true);
    EXPECT_FALSE(read.fits);
    EXPECT_EQ(read.rows, 0);
}

// One per cell, standing or not, 20 a Gun mount, 70 a Missile mount, 30 a
// shield cell.
TEST(ShipShape, TheCpuNeedCountsCellsMountsAndShieldCells) {
    struct Need {
        Rows lines;
        std::uint32_t cells;
        std::uint32_t need;
    };
    // Spaces do not count as cells: "m  " over " x" fills a grid of six places but counts 2. The
    // codes count as cells besides what they mount, so "m[-" is 3 cells and 20 for the Gun. A '['
    // before an 'x' and a laser triple add nothing to their cells.
    const Need needs[] = {
        {{"m"}, 1, 1},
        {{"m  ", " x"}, 2, 2},
        {{"m[-"}, 3, 3 + 20},
        {{"m[-[-", "[>"}, 7, 7 + 2 * 20 + 70},
        {{"m()", "()"}, 5, 5 + 2 * 30},
        {{"m[x{r}"}, 6, 6},
    };
    for (const Need& n : needs) {
        SCOPED_TRACE(n.lines.front());
        // The turn changes '[' into ']' and '(' into ')', yet neither count may depend on the
        // side.
        for (bool facingLeft : {false, true}) {
            const ShipShape shape = ShipShape::fromLines(n.lines, facingLeft);
            EXPECT_EQ(shape.cellCount(), n.cells);
            EXPECT_EQ(shape.cpuNeed(), n.need);
        }
    }
}

// What a ship loaded from the file holds, held against the reading.
void expectShipOfShape(SpaceShip& ship, const ShipShape& shape) {
    // An assertion in a helper leaves only the helper, so the caller goes on with the next side or
    // file.
    ASSERT_TRUE(shape.fits);
    // Both sizes must agree before the loops, which use the shape's bounds to index the ship as
    // well.
    ASSERT_EQ(ship.getShH(), shape.rows);
    ASSERT_EQ(ship.getShW(), shape.columns);
    for (std::uint16_t i = 0; i < shape.rows; ++i) {
        for (std::uint16_t j = 0; j < shape.columns; ++j) {
            const char c = shape.cells[i][j];
            ASSERT_EQ(ship.cellAt(i, j), c) << "row " << i << " column " << j;
            // A freshly loaded cell has either full armour or, for a space, none.
            ASSERT_EQ(ship.armourAt(i, j), c == ' ' ? 0 : 255) << "row " << i << " column " << j;
        }
    }
    EXPECT_EQ(ship.getHeartY(), shape.heartRow);
    EXPECT_EQ(ship.getHeartX(), shape.heartColumn);
    for (int weapId = 0; weapId <= 8; ++weapId) {
        std::vector<Place> mounts;
        for (const Actor& mount : ship.getMounts(weapId)) {
            // The ship's actors keep the column in idX and the row in idY, so idY goes first to
            // match a Place.
            mounts.emplace_back(mount.idY, mount.idX);
        }
        EXPECT_EQ(mounts, places(shape.mounts[weapId])) << "identifier " << weapId;
    }
    std::vector<Place> shields;
    for (const Actor& shield : ship.getShields()) {
        shields.emplace_back(shield.idY, shield.idX);
    }
    EXPECT_EQ(shields, places(shape.shields));
    // The loop below indexes both lists with the same k, so lists of unequal length must stop
    // here. Pairing by index also checks that the lasers come in the same order.
    ASSERT_EQ(ship.getLasers().size(), shape.lasers.size());
    for (std::size_t k = 0; k < shape.lasers.size(); ++k) {
        const Laser& laser = ship.getLasers()[k];
        const ShapeLaser& read = shape.lasers[k];
        EXPECT_EQ(laser.idY, read.row);
        EXPECT_EQ(laser.idX, read.column);
        EXPECT_EQ(laser.r, read.r);
        EXPECT_EQ(laser.g, read.g);
        EXPECT_EQ(laser.b, read.b);
        EXPECT_EQ(laser.a, read.a);
    }
    // The ship works out its need by itself, and straight after loading it must come to the figure
    // the checker would give.
    EXPECT_EQ(ship.countCPU(), shape.cpuNeed());
    EXPECT_EQ(ship.getIsAlive(), shape.heartStands());
}

// Every shape file of the shipped campaign and of the checker's fixtures,
// odd ones included (tabs, carriage returns, a second heart, no heart, bad
// mounts), on both sides.
std::vector<std::string> shapeFiles() {
    std::vector<std::string> found;
    for (const std::string& root : {shippedDataDir(), fixtureDir() + "/check",
                                    fixtureDir() + "/bad", fixtureDir() + "/shapes"}) {
        // Without an error code argument the iterator throws when a root is absent, so a lost
        // folder fails the test instead of shortening the list.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            const std::string name = path.filename().string();
            const std::string folder = path.parent_path().string();
            // The folder is searched as a whole path. The slash in "Levels/" asks for a folder
            // below Levels: a file in Levels/3 is taken, while one directly in Levels has a folder
            // ending in "Levels" and is not.
            const bool shape = folder.find("Ships") != std::string::npos ||
                               folder.find("Levels/") != std::string::npos ||
                               folder.find("shapes") != std::string::npos;
            // rfind with position 0 can match only at the start, so names beginning with "w_" are
            // left out but a "w_" further on does no harm.
            if (entry.is_regular_file() && path.extension() == ".txt" && shape &&
                name != "index.txt" && name.rfind("w_", 0) != 0) {
                found.push_back(path.string());
            }
        }
    }
    return found;
}

TEST(ShipShape, AShipLoadedFromAFileHoldsWhatTheReaderMakesOfIt) {
    const std::vector<std::string> files = shapeFiles();
    // An empty or nearly empty list would let the loop pass without testing anything.
    ASSERT_GT(files.size(), 40u);
    for (const std::string& file : files) {
        for (bool ally : {false, true}) {
            SCOPED_TRACE(file + (ally ? ", player's side" : ", enemy side"));
            // A new ship for each file and side, so nothing left from an earlier load can hide a
            // difference.
            SpaceShip ship(ally);
            ship.loadShape(file);
            // The ship is told its side and the reader which way to face. The two agree because
            // the player's ship is the one that is turned round.
            expectShipOfShape(ship, ShipShape::read(file, ally));
        }
    }
}

} // namespace
