// SPDX-License-Identifier: GPL-3.0-or-later
// The hangar's own additions (why a ship is refused, its equipment, the hint
// of the help) find room where neither the ship's drawing, its shield ring and
// beams included, nor any of the panels' texts lie: for every shipped ship and
// for shapes as wide and as tall as a shape file may be, which come round the
// 16-bit coordinates of the drawing. A game never configured draws exactly
// what it always drew.

#include "Ally.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Hangar/ShipExtent.h"
#include "ProgramGame.h"
#include "Rules/GameLimits.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 100;

PixelBox boxOf(const DrawCall& call) {
    return PixelBox{call.x, call.y, call.x + 8 * static_cast<int>(call.text.size()), call.y + 8};
}

bool inside(const PixelBox& box, const PixelBox& part) {
    return box.left >= part.left && box.right <= part.right && box.top >= part.top &&
           box.bottom <= part.bottom;
}

std::string describe(const DrawCall& call) {
    return "\"" + call.text + "\" at " + std::to_string(call.x) + "," + std::to_string(call.y);
}

// A hull of rows by cols cells: "()" shield cells where shielded, armour
// elsewhere, the heart in the middle of the first row, a laser at the start
// of the second row when asked.
std::vector<std::string> hull(int rows, int cols, bool shielded, bool laser = false) {
    const std::string filler = shielded ? "()" : "##";
    std::string row;
    while (static_cast<int>(row.size()) < cols) {
        row += filler;
    }
    row.resize(static_cast<std::size_t>(cols), '#');
    std::vector<std::string> shape(static_cast<std::size_t>(rows), row);
    shape[0][static_cast<std::size_t>(cols / 2)] = 'm';
    if (laser && rows > 1 && cols >= 3) {
        shape[1].replace(0, 3, "{r}");
    }
    return shape;
}

// The calls of the ship's own draw call at the hangar's place.
std::vector<DrawCall> shipDrawing(const std::string& path) {
    Ally ship;
    ship.loadShape(path);
    ship.setPos(50, 100);
    return drawnFrame([&ship] { ship.draw(nullptr); });
}

struct ExtentCase {
    const char* what;
    std::vector<std::string> shape;
    bool comesRound; // some of it is drawn above the preview's place
};

TEST(ShipExtentTest, HoldsEveryCharacterOfTheShipsDrawingItsRingAndBeams) {
    FakePlatform::reset();
    ScratchDir dir;
    const ExtentCase cases[] = {
        {"a bare hull", {"[-m"}, false},
        {"shielded, with a laser", {"()", "{r}#m[-", "()"}, false},
        {"a laser ship twenty rows tall", hull(20, 4, false, true), false},
        {"tall enough to come round the rows", hull(kMaxShapeSide, 2, true), true},
        {"wide enough to come round the columns, with a laser", hull(2, kMaxShapeSide, false, true),
         false},
    };
    for (const ExtentCase& c : cases) {
        writeShape("Ships/Case.txt", c.shape);
        Ally ship;
        ship.loadShape("Ships/Case.txt");
        ship.setPos(50, 100);
        const ShipExtent extent = ShipExtent::of(ship);
        const std::vector<DrawCall> drawn = drawnFrame([&ship] { ship.draw(nullptr); });
        ASSERT_FALSE(drawn.empty()) << c.what;
        bool above = false;
        for (const DrawCall& call : drawn) {
            const PixelBox box = boxOf(call);
            above = above || (call.y < 84 && call.y >= 0);
            const bool held =
                std::any_of(extent.parts().begin(), extent.parts().end(),
                            [&box](const PixelBox& part) { return inside(box, part); });
            ASSERT_TRUE(held) << c.what << ": " << describe(call);
        }
        EXPECT_EQ(above, c.comesRound) << c.what;
    }
}

TEST(ShipExtentTest, AShipWithoutCellsOrHeartCoversNothing) {
    EXPECT_TRUE(ShipExtent::around(SDL_Rect{50, 100, 0, 0}, true, true).parts().empty());
    FakePlatform::reset();
    ScratchDir dir;
    Ally missing;
    missing.loadShape("Ships/Nowhere.txt");
    EXPECT_TRUE(ShipExtent::of(missing).parts().empty());
}

// One hangar frame of a game with a single ship and a pilot who has nothing.
std::vector<DrawCall> hangarFrame(bool configured) {
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kSafetyFrames);
    EitherGame either(configured);
    Game& game = either.game();
    EXPECT_TRUE(game.init());
    FakePlatform::keyPress(2, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_FALSE(FakePlatform::frameLimitHit());
    return log.frame(1);
}

struct RoomCase {
    std::string what;
    std::vector<std::string> shape;
    bool reasonShown;
};

std::vector<RoomCase> roomCases() {
    std::vector<RoomCase> cases;
    for (const char* name : {"Moineau", "Guepe", "Faucille", "Luciole", "Corsaire", "Harpie",
                             "Salamandre", "Egide", "Cuirasse", "Leviathan"}) {
        std::vector<std::string> rows;
        const std::string text = readFile(shippedDataDir() + "/Ships/" + name + ".txt");
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             end = text.find('\n', start)) {
            rows.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        cases.push_back(RoomCase{name, rows, true});
    }
    cases.push_back(RoomCase{"the widest, shielded", hull(1, kMaxShapeSide, true), true});
    cases.push_back(RoomCase{"the tallest, shielded", hull(kMaxShapeSide, 2, true), true});
    cases.push_back(RoomCase{"tallest and wide enough to come round under the ship panel",
                             hull(kMaxShapeSide, 24, true), true});
    cases.push_back(RoomCase{"a big shielded hull", hull(40, 60, true), true});
    cases.push_back(RoomCase{"a tall laser ship", hull(45, 4, false, true), true});
    return cases;
}

// The ship's characters on the window, as one box.
PixelBox drawnBounds(const std::vector<DrawCall>& ship) {
    PixelBox bounds{kWindowWidth, kWindowHeight, 0, 0};
    for (const DrawCall& call : ship) {
        const PixelBox box = boxOf(call);
        if (!box.meets(PixelBox{0, 0, kWindowWidth, kWindowHeight})) {
            continue;
        }
        bounds.left = std::max(0, std::min(bounds.left, box.left));
        bounds.top = std::max(0, std::min(bounds.top, box.top));
        bounds.right = std::min(kWindowWidth, std::max(bounds.right, box.right));
        bounds.bottom = std::min(kWindowHeight, std::max(bounds.bottom, box.bottom));
    }
    return bounds;
}

TEST(HangarRoomTest, TheAdditionsCrossNeitherTheShipNorAnyDesignedText) {
    for (const RoomCase& c : roomCases()) {
        ScratchDir dir;
        writeIndex("Levels", {"> Alpha", "Une ligne de description"});
        writeEnemyShip("Alpha", "drifter", {"m"});
        writeWaveFile("Alpha", 1, "drifter 10 0\n");
        writeIndex("Ships", {"Case"});
        writePlayerShip("Case", c.shape);
        writeIndex("Saves", {"Rookie"});
        writePilot("Rookie", pilotSave(0, 0, false, "00000000"));
        const std::size_t shipCalls = shipDrawing("Ships/Case.txt").size();
        const std::vector<DrawCall> designed = hangarFrame(false);
        const std::vector<DrawCall> configured = hangarFrame(true);
        ASSERT_GT(designed.size(), shipCalls) << c.what;
        ASSERT_GT(configured.size(), designed.size()) << c.what;
        for (std::size_t i = 0; i < designed.size(); ++i) {
            ASSERT_EQ(describe(configured[i]), describe(designed[i])) << c.what << " call " << i;
        }
        const std::vector<DrawCall> ship(designed.begin(),
                                         designed.begin() + static_cast<long>(shipCalls));
        const PixelBox shipBox = drawnBounds(ship);
        bool reason = false;
        for (std::size_t i = designed.size(); i < configured.size(); ++i) {
            const DrawCall& added = configured[i];
            const PixelBox box = boxOf(added);
            reason = reason || added.text.rfind("Il manque", 0) == 0;
            EXPECT_GE(box.left, 0) << c.what << ": " << describe(added);
            // The ship's additions stay in its half; the pilot's progress
            // rows lie in the level panel's, below its lines.
            if (box.left < kWindowWidth / 2) {
                EXPECT_LE(box.right, kWindowWidth / 2) << c.what << ": " << describe(added);
            }
            EXPECT_FALSE(box.meets(shipBox)) << c.what << ": " << describe(added) << " on the ship";
            for (std::size_t j = shipCalls; j < designed.size(); ++j) {
                EXPECT_FALSE(box.meets(boxOf(designed[j])))
                    << c.what << ": " << describe(added) << " on " << describe(designed[j]);
            }
        }
        EXPECT_EQ(reason, c.reasonShown) << c.what;
    }
}

} // namespace
