// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the grid, the hit box and the shot's place, a shot only ever
// lowers armour inside the grid: random ships of 1x1 up to 12x12 cells,
// random hit boxes (matching the grid or not), every kind of shot at every
// age. The address sanitizer reports any step outside a row or the grid.

#include "ArmourGrid.h"
#include "FakePlatform.h"
#include "HitManager.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Part.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>

namespace {

class ShotFuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        // Debris draws its losses from rand() and not from the generator below, so both need a
        // fixed seed for a failing round to come back on the next run.
        std::srand(1234);
    }
    // Each test gets a fixture of its own and so starts from the same seed, whichever tests ran
    // before it.
    std::mt19937 m_random{20240611u};

    // Both ends are included, so between(0, 10) has eleven outcomes.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    // The roll is from 1 to 100, so 0 percent never happens and 100 percent always does.
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Grid sizes weighted toward the thin and tiny ships.
    Uint16 dimension() { return static_cast<Uint16>(chance(30) ? 1 : between(1, 12)); }

    ArmourGrid randomGrid(Sint16 left, Sint16 top) {
        const Uint16 dimH = dimension();
        const Uint16 dimW = dimension();
        // Drawn once for the whole grid, so ships range from solid to nine parts in ten empty
        // instead of all being alike.
        const int empty = between(0, 90);
        Cells cells(dimH, std::vector<int>(dimW, 0));
        for (std::vector<int>& row : cells) {
            for (int& cell : row) {
                // Armour starts at 1 here, so a cell is empty only by the chance above.
                cell = chance(empty) ? 0 : between(1, 255);
            }
        }
        return ArmourGrid(cells, left, top);
    }

    SDL_Rect randomHitbox(const ArmourGrid& grid) {
        SDL_Rect box = grid.hitbox();
        // The sizes run from 0 to 160 pixels, while the largest grid is 12 * 8 = 96. A box may
        // thus be flat, smaller than its grid or reach well past the last cell.
        if (chance(30)) { // a box that does not match the grid
            box.w = static_cast<Uint16>(between(0, 160));
            box.h = static_cast<Uint16>(between(0, 160));
        }
        return box;
    }

    // One time in ten anywhere in the signed 16-bit range, to try the arithmetic at its ends.
    // Otherwise within 24 pixels, or three cells, of the grid, so that enough shots can hit.
    Sint16 coordinateNear(int low, int size) {
        if (chance(10)) {
            return static_cast<Sint16>(between(-32768, 32767));
        }
        return static_cast<Sint16>(between(low - 24, low + size + 24));
    }

    // Returns a new shot that the caller owns.
    Shot* randomShot(Sint16 x, Sint16 y) {
        const bool ally = chance(50);
        const Sint16 aimX = static_cast<Sint16>(between(-32768, 32767));
        // Half the aimed shots get a target at their own height, a level flight that random
        // heights would hardly ever give.
        const Sint16 aimY = static_cast<Sint16>(chance(50) ? y : between(-32768, 32767));
        switch (between(0, 10)) {
        case 0:
            return new Gun(x, y, ally);
        case 1:
            return new Cutter(x, y, ally);
        case 2:
            return new Sniper(x, y, ally);
        case 3:
            return new Disper(x, y, static_cast<Sint16>(between(-4, 4)), ally);
        case 4:
            return new Photo(x, y, aimX, aimY, ally);
        case 5:
            return new Photo(x, y, ally);
        case 6:
            return new Hecto(x, y, ally);
        case 7:
            return new Missile(x, y, aimX, aimY, ally);
        case 8:
            return new Missile(x, y, ally);
        case 9:
            return new Brexit(x, y, chance(50), ally);
        // Case 10 of the draw above, the last of the eleven.
        default:
            return new Part(x, y, static_cast<Sint16>(between(-6, 6)),
                            static_cast<Sint16>(between(-6, 6)),
                            static_cast<Uint8>(between(0, 255)), '#', ally);
        }
    }
};

// A missile on its dive, turned at once so that the column scans get their share.
void maybeTurn(Shot& shot, bool turn) {
    // The cast gives null for every other kind of shot, which is then left as it is.
    if (Missile* missile = dynamic_cast<Missile*>(&shot); missile != nullptr && turn) {
        missile->turn();
    }
}

bool anyRaised(const Cells& before, const Cells& after) {
    // Expects two copies of one grid, as the bounds come from the first alone. Equal cells are
    // fine, and only a cell with more armour than before counts.
    for (size_t r = 0; r < before.size(); ++r) {
        for (size_t c = 0; c < before[r].size(); ++c) {
            if (after[r][c] > before[r][c]) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ShotFuzzTest, AShotLowersArmourOnlyInsideTheGridAndOnlyWhenItStrikes) {
    int strikes = 0;
    for (int round = 0; round < 20000; ++round) {
        ArmourGrid grid = randomGrid(static_cast<Sint16>(between(-40, 1300)),
                                     static_cast<Sint16>(between(-40, 740)));
        const SDL_Rect box = randomHitbox(grid);
        // The shot is placed around the box by the size of the grid, 8 pixels a cell, and not by
        // the box's own size, which may differ.
        std::unique_ptr<Shot> shot(randomShot(coordinateNear(box.x, 8 * grid.dimW()),
                                              coordinateNear(box.y, 8 * grid.dimH())));
        maybeTurn(*shot, chance(30));
        // Up to three frames of flight, so that shots are tried both fresh and on their way.
        for (int frames = between(0, 3); frames > 0; --frames) {
            shot->update();
        }
        // Read after the updates, because a piece of debris may have faded out during them.
        const bool aliveBefore = shot->getExist();
        const Cells before = grid.cells();
        const bool struck = shot->damageSolid(grid.solid(), grid.dimH(), grid.dimW(), box);
        const Cells after = grid.cells();
        // The assertion stops at the first bad round, and as the seeds are fixed its number is
        // enough to find that round again.
        ASSERT_FALSE(anyRaised(before, after)) << "round " << round;
        // Holds both ways: a reported strike must have worn down some cell, and a shot that
        // reports none must have left every cell as it was.
        ASSERT_EQ(struck, after != before) << "round " << round;
        if (!struck) {
            // A miss neither ends a living shot nor revives a dead one.
            ASSERT_EQ(shot->getExist(), aliveBefore) << "round " << round;
        } else if (dynamic_cast<Hecto*>(shot.get()) == nullptr) {
            // A strike uses up every kind but the Hecto, for which no claim is made about its
            // living on.
            ASSERT_FALSE(shot->getExist()) << "round " << round;
        }
        strikes += struck ? 1 : 0;
    }
    // Enough of the rounds came down on armour for the property to mean something.
    EXPECT_GT(strikes, 2000);
}

TEST_F(ShotFuzzTest, NoShotStrikesAMissingOrEmptyGrid) {
    // One cell with its corner at (100, 200). The shots below start at (104, 204), its middle, so
    // only the missing grid or the empty size can keep them from striking.
    ArmourGrid oneCell(Cells{{255}}, 100, 200);
    for (int round = 0; round < 2000; ++round) {
        std::unique_ptr<Shot> shot(randomShot(104, 204));
        maybeTurn(*shot, chance(30));
        const SDL_Rect box = oneCell.hitbox();
        // The same shot goes through all four calls. This works because a call that strikes
        // nothing leaves the shot as it was.
        EXPECT_FALSE(shot->damageSolid(nullptr, 1, 1, box));
        EXPECT_FALSE(shot->damageSolid(oneCell.solid(), 0, 0, box));
        // No rows but one column, and the reverse below: either size being 0 is enough for the
        // grid to be empty.
        EXPECT_FALSE(shot->damageSolid(oneCell.solid(), 0, 1, box));
        EXPECT_FALSE(shot->damageSolid(oneCell.solid(), 1, 0, box));
    }
    // Checked once at the end, since armour is never given back and any blow in the 2000 rounds
    // would still show.
    EXPECT_EQ(oneCell.at(0, 0), 255);
}

// Whole frames of a battle: random volleys of both sides over random ships,
// with the shield and armour queries and the culling of the list.
TEST_F(ShotFuzzTest, ABattleOfRandomVolleysKeepsEveryGridAndTheListSound) {
    // One manager serves all thirty battles, so whatever a battle leaves behind would be carried
    // into the next.
    HitManager hits;
    for (int battle = 0; battle < 30; ++battle) {
        std::vector<ArmourGrid> ships;
        // Runs beside ships: sides[i] is the side of ships[i].
        std::vector<bool> sides;
        for (int i = 0; i < 4; ++i) {
            ships.push_back(randomGrid(static_cast<Sint16>(between(0, 1180)),
                                       static_cast<Sint16>(between(0, 620))));
            sides.push_back(chance(50));
        }
        // The targets are bare points without a size. Their x may be as low as -10000, far off the
        // window, so shots are also aimed at places they cannot reach.
        hits.setNearPt(SDL_Rect{static_cast<Sint16>(between(-10000, 1280)),
                                static_cast<Sint16>(between(0, 720)), 0, 0});
        hits.setNearAxe(SDL_Rect{static_cast<Sint16>(between(-10000, 1280)),
                                 static_cast<Sint16>(between(0, 720)), 0, 0});
        hits.setNearAlly(SDL_Rect{static_cast<Sint16>(between(0, 1280)),
                                  static_cast<Sint16>(between(0, 720)), 0, 0});
        for (int frame = 0; frame < 120; ++frame) {
            for (int volley = between(0, 3); volley > 0; --volley) {
                // The identifiers go from -1 to 9, one beyond each end of 0 to 8, so the manager
                // also meets numbers that are no weapon.
                hits.triggerWeapon(between(-1, 9), static_cast<Sint16>(between(0, 1280)),
                                   static_cast<Sint16>(between(0, 720)), chance(50));
            }
            for (size_t i = 0; i < ships.size(); ++i) {
                ArmourGrid& ship = ships[i];
                const Cells before = ship.cells();
                // A ship is asked for either its shield or its armour in a frame, not both. The
                // shield query is not handed the grid, so in that case the armour has to come out
                // unchanged.
                if (chance(30)) {
                    EXPECT_GE(hits.absorb(sides[i], ship.dimH(), ship.dimW(), ship.hitbox()), 0);
                } else {
                    hits.colide(sides[i], ship.solid(), ship.dimH(), ship.dimW(), ship.hitbox());
                }
                ASSERT_FALSE(anyRaised(before, ship.cells()));
            }
            // Comes after the ships were struck, so the list checked below has been through both
            // the hits and the culling of this frame.
            hits.update();
            for (Shot* shot : hits.getShots()) {
                // Spent shots may still be in the list at this point, so only the living ones are
                // held to the window.
                if (shot->getExist()) {
                    ASSERT_TRUE(shot->isIn(SDL_Rect{0, 0, 1280, 720}));
                }
            }
        }
        // The shots still flying after the last frame must go too, or they would strike the ships
        // of the next battle.
        hits.clean();
        ASSERT_TRUE(hits.getShots().empty());
    }
}

} // namespace
