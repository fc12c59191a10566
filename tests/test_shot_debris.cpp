// SPDX-License-Identifier: GPL-3.0-or-later
// Debris: a cell broken off a ship keeps its character and its armour as a
// level, flies away from the heart, fades at random and strikes only the cell
// under it.

#include "Shot/Part.h"
#include "ShotTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DebrisTest : public ShotFixture {};

// The losses the generator will give after srand(seed): rand() % 20 + 1.
std::vector<int> lossesAfter(unsigned seed, int count) {
    // Seeds, draws the list, then seeds again, so the generator is back at the start and a piece
    // updated next draws these very losses. Any other call to rand() in between would shift them.
    std::srand(seed);
    std::vector<int> losses;
    for (int i = 0; i < count; ++i) {
        losses.push_back(std::rand() % 20 + 1);
    }
    std::srand(seed);
    return losses;
}

// A seed whose first loss is (or is not) 1.
unsigned seedWithFirstLoss(bool one) {
    for (unsigned seed = 1;; ++seed) {
        // Equality with the flag serves both wishes: true looks for a first loss of 1, false for
        // any other. The search has no upper end and relies on such a seed turning up.
        if ((lossesAfter(seed, 1)[0] == 1) == one) {
            return seed;
        }
    }
}

TEST_F(DebrisTest, APieceKeepsItsCellsCharacterLevelAndSide) {
    Part piece(116, 208, -2, 1, 180, '#', true);
    // The character passed in as a char comes back as a string of one.
    EXPECT_STREQ(piece.getText(), "#");
    EXPECT_EQ(piece.getLvl(), 180);
    EXPECT_EQ(piece.getDegat(), 42);
    EXPECT_TRUE(piece.getIsAlly());
    EXPECT_TRUE(piece.getExist());
    EXPECT_EQ(piece.getX(), 116);
    EXPECT_EQ(piece.getY(), 208);
}

TEST_F(DebrisTest, APieceFliesAtItsSpeedAndLosesOneToTwentyEachFrame) {
    // Taken before the updates, as it also leaves the generator ready to repeat the same eight
    // losses.
    const std::vector<int> losses = lossesAfter(2024, 8);
    Part piece(300, 300, 3, -2, 255, 'A', false);
    int level = 255;
    for (int frame = 1; frame <= 8; ++frame) {
        piece.update();
        level -= losses[frame - 1];
        // Eight losses of at most 20 take 160 from 255, so the piece cannot have faded out yet,
        // whatever the seed gives.
        ASSERT_TRUE(piece.getExist());
        EXPECT_EQ(piece.getLvl(), level) << "frame " << frame;
        EXPECT_EQ(piece.getX(), 300 + 3 * frame);
        EXPECT_EQ(piece.getY(), 300 - 2 * frame);
    }
    for (int loss : losses) {
        EXPECT_GE(loss, 1);
        EXPECT_LE(loss, 20);
    }
}

TEST_F(DebrisTest, APieceOfLevelOneSurvivesItsFirstFrameOnlyOnALossOfOne) {
    std::srand(seedWithFirstLoss(true));
    Part lucky(300, 300, 1, 0, 1, 'o', false);
    // 1 - 1 leaves level 0, and a piece at 0 still exists. The next loss is at least 1 and more
    // than it has left, so the second update ends it.
    lucky.update();
    EXPECT_TRUE(lucky.getExist());
    EXPECT_EQ(lucky.getLvl(), 0);
    lucky.update();
    EXPECT_FALSE(lucky.getExist());

    std::srand(seedWithFirstLoss(false));
    Part unlucky(300, 300, 1, 0, 1, 'o', false);
    // A loss of 2 or more is greater than the level of 1, so the piece ends at once and its level
    // does not wrap.
    unlucky.update();
    EXPECT_FALSE(unlucky.getExist());
}

TEST_F(DebrisTest, APieceAlwaysFadesOutWithinItsLevelPlusOneFrames) {
    std::srand(7);
    for (int level : {0, 1, 19, 20, 21, 100, 255}) {
        Part piece(300, 300, 0, 0, static_cast<Uint8>(level), 'x', true);
        int frames = 0;
        while (piece.getExist()) {
            piece.update();
            ++frames;
            // At the slowest pace of 1 a frame, level 20 is at 0 after 20 frames and gone on the
            // 21st. The limit also keeps the loop from running on if a piece never faded.
            ASSERT_LE(frames, level + 1) << "level " << level;
        }
        // At the fastest pace of 20 a frame, level 100 needs at least 100 / 20 = 5 frames.
        EXPECT_GE(frames, level / 20) << "level " << level;
    }
}

TEST_F(DebrisTest, ADeadPieceNoLongerMovesNorFades) {
    Part piece(300, 300, 4, 4, 200, 'x', true);
    piece.setExist(false);
    std::srand(11);
    // The first number of the seed is noted and the seed set again. If update() drew a loss for
    // the dead piece, the last check would get the second number instead.
    const int next = std::rand();
    std::srand(11);
    piece.update();
    EXPECT_EQ(piece.getX(), 300);
    EXPECT_EQ(piece.getY(), 300);
    EXPECT_EQ(piece.getLvl(), 200);
    EXPECT_EQ(std::rand(), next) << "no loss was drawn";
}

TEST_F(DebrisTest, APieceShowsItsCharacterWhiteAndReddensAsItFades) {
    std::srand(99);
    // The cell at row 1, column 2 of a ship whose hit box is at (100, 200)
    // was drawn at (116, 208); its piece starts there, at the cell's corner.
    Part piece(116, 208, 0, 0, 250, 'W', false);
    std::vector<DrawCall> calls = drawn(piece);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "W");
    // The text is placed 4 pixels left of and above the piece's position: 116 - 4 = 112 and 208 -
    // 4 = 204.
    EXPECT_EQ(calls[0].x, 112);
    EXPECT_EQ(calls[0].y, 204);
    EXPECT_EQ(calls[0].r, 255);
    // Red stays full while green and blue follow the level, so a piece near 255 is almost white
    // and turns red as the level falls.
    EXPECT_EQ(calls[0].g, 250);
    EXPECT_EQ(calls[0].b, 250);
    EXPECT_EQ(calls[0].a, 255);
    piece.update();
    calls = drawn(piece);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].g, piece.getLvl());
    EXPECT_EQ(calls[0].b, piece.getLvl());
    // Makes sure the level really dropped, since the two checks above would also hold for a piece
    // that did not fade.
    EXPECT_LT(calls[0].g, 250);
    piece.setExist(false);
    EXPECT_TRUE(drawn(piece).empty());
}

TEST_F(DebrisTest, APieceStrikesOnlyTheCellUnderIt) {
    const Cells before = {
        {200, 200, 200},
        {200, 0, 200},
        {200, 200, 30},
    };
    struct Case {
        const char* name;
        int row, col;
        bool struck;
        int left;
    };
    // Armour of 200 hit for 42 leaves 158, and 30 hit for 42 stops at 0. Over the empty cell
    // nothing is struck and the piece lives on, although there is armour all round it.
    const Case cases[] = {
        {"over an empty cell it flies on", 1, 1, false, 0},
        {"over armour it takes 42", 0, 1, true, 158},
        {"over weak armour it clears the cell", 2, 2, true, 0},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(before);
        Part piece(grid.centreX(c.col), grid.centreY(c.row), 1, 1, 120, '+', true);
        EXPECT_EQ(strike(piece, grid), c.struck) << c.name;
        EXPECT_EQ(piece.getExist(), !c.struck) << c.name;
        // Starts from the untouched grid and changes one cell, so damage to a neighbour fails the
        // comparison.
        Cells expected = before;
        expected[c.row][c.col] = c.left;
        EXPECT_EQ(grid.cells(), expected) << c.name;
    }
}

} // namespace
