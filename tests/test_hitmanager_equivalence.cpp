// SPDX-License-Identifier: GPL-3.0-or-later
// The hit manager's queries look only at the shots near a ship's hit box,
// through an index of where the live shots stood at the last update. Their
// answers must be exactly those of a walk over the whole shot list, oldest
// shot first: the same shots strike the same cells in the same order, the
// same shots are spent by a shield, and the same strings are drawn.

#include "ArmourGrid.h"
#include "FakePlatform.h"
#include "HitManager.h"
#include "Shot.h"
#include "Shot/Gun.h"
#include "Shot/Missile.h"
#include "Shot/Part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

class HitManagerEquivalenceTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
};

// The queries and the drawing as a plain walk over the whole list, front to
// back: what the hit manager must keep answering.
class WalkingHitManager : public HitManager {
public:
    void draw(SDL_Surface* screen) override {
        for (Shot* shot : m_shots) {
            shot->draw(screen);
        }
    }
    Sint32 absorb(bool isAlly, Uint16, Uint16, const SDL_Rect& hitbox) override {
        Sint32 total = 0;
        for (Shot* shot : m_shots) {
            if (shot->getIsAlly() != isAlly && shot->isIn(hitbox)) {
                total += shot->takeDegat();
            }
        }
        return total;
    }
    bool colide(bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
                const SDL_Rect& hitbox) override {
        for (Shot* shot : m_shots) {
            if (shot->getIsAlly() != isAlly && shot->isIn(hitbox) &&
                shot->damageSolid(solid, dimH, dimW, hitbox)) {
                return true;
            }
        }
        return false;
    }
};

// A hit manager whose own derived code edits the shot list behind its back,
// as a derived class may: the answers must stay those of the walk.
template <class Base> class EditingHitManager : public Base {
public:
    void dropFront() {
        if (!this->m_shots.empty()) {
            delete this->m_shots.front();
            this->m_shots.pop_front();
        }
    }
    void appendDirectly(Shot* shot) { this->m_shots.push_back(shot); }
};

// A ship of a scene: the same armour in two copies, one for each hit manager,
// and a position that changes from frame to frame.
struct SceneShip {
    ArmourGrid forIndexed;
    ArmourGrid forWalking;
    bool ally;
    Sint16 x;
    Sint16 y;

    SDL_Rect hitbox() const {
        return SDL_Rect{x, y, static_cast<Uint16>(8 * forIndexed.dimW()),
                        static_cast<Uint16>(8 * forIndexed.dimH())};
    }
};

// What a random scene is made of.
struct SceneKind {
    const char* name;
    unsigned seed;
    int ships;
    int firstVolleys;
    int volleysPerFrame;
    int frames;
    // Now and then the derived class drops the front shot or appends one
    // without addShot.
    bool editsList;
};

using Draw = std::tuple<int, int, std::string, int, int, int, int>;

std::vector<Draw> drawsOf(HitManager& hits) {
    FakePlatform::clearDraws();
    hits.draw(nullptr);
    std::vector<Draw> out;
    for (const DrawCall& c : FakePlatform::draws()) {
        out.emplace_back(c.x, c.y, c.text, c.r, c.g, c.b, c.a);
    }
    FakePlatform::clearDraws();
    return out;
}

// Two hit managers fed the very same shots, ships and frames, one of them
// answering by the plain walk.
class TwinScene {
public:
    explicit TwinScene(const SceneKind& kind) : m_kind(kind), m_random(kind.seed) {
        for (int i = 0; i < kind.ships; ++i) {
            addShip();
        }
    }

    // Fired by both, in the same order: a random weapon from a random point,
    // inside the window or out of it, or a piece of debris.
    void volley() {
        const Sint16 x = static_cast<Sint16>(between(-60, 1340));
        const Sint16 y = static_cast<Sint16>(between(-40, 760));
        const bool ally = chance(0.5);
        if (chance(0.15)) {
            const Sint16 vx = static_cast<Sint16>(between(-6, 6));
            const Sint16 vy = static_cast<Sint16>(between(-6, 6));
            const Uint8 lvl = static_cast<Uint8>(between(1, 255));
            const char part = static_cast<char>(between('a', 'z'));
            m_indexed.addShot(new Part(x, y, vx, vy, lvl, part, ally));
            m_walking.addShot(new Part(x, y, vx, vy, lvl, part, ally));
            return;
        }
        const int weapId = between(1, 8);
        m_indexed.triggerWeapon(weapId, x, y, ally);
        m_walking.triggerWeapon(weapId, x, y, ally);
    }

    // Every ship asks once, in a random order, with shots fired between the
    // asks and now and then a shot spent from outside; then both draw, and
    // both move their shots.
    void frame(int number) {
        aim();
        for (int i = 0; i < m_kind.volleysPerFrame; ++i) {
            volley();
        }
        std::vector<std::size_t> order(m_ships.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), m_random);
        for (std::size_t i : order) {
            if (chance(0.2)) {
                volley();
            }
            if (m_kind.editsList && chance(0.03)) {
                editList();
            }
            if (chance(0.05)) {
                spendOne();
            }
            ask(m_ships[i], number);
        }
        ASSERT_EQ(drawsOf(m_indexed), drawsOf(m_walking)) << "frame " << number;
        // Debris fades by the standard generator: both draw the same numbers.
        const unsigned fade = static_cast<unsigned>(m_random());
        std::srand(fade);
        m_indexed.update();
        std::srand(fade);
        m_walking.update();
        expectSameShots(number);
        moveShips();
    }

    void expectSameShots(int number) {
        const std::deque<Shot*>& a = m_indexed.getShots();
        const std::deque<Shot*>& b = m_walking.getShots();
        ASSERT_EQ(a.size(), b.size()) << "frame " << number;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Shot& shotA = *a[i];
            const Shot& shotB = *b[i];
            ASSERT_EQ(typeid(shotA), typeid(shotB)) << "frame " << number << " shot " << i;
            ASSERT_EQ(a[i]->getX(), b[i]->getX()) << "frame " << number << " shot " << i;
            ASSERT_EQ(a[i]->getY(), b[i]->getY()) << "frame " << number << " shot " << i;
            ASSERT_EQ(a[i]->getExist(), b[i]->getExist()) << "frame " << number << " shot " << i;
        }
    }

    std::size_t shots() const { return m_indexed.getShots().size(); }
    int strikes() const { return m_strikes; }
    int absorbed() const { return m_absorbed; }
    int outsideBoxes() const { return m_outsideBoxes; }

private:
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void addShip() {
        const int rows = between(1, 14);
        const int cols = between(1, 24);
        Cells cells(static_cast<std::size_t>(rows),
                    std::vector<int>(static_cast<std::size_t>(cols)));
        for (std::vector<int>& line : cells) {
            for (int& armour : line) {
                armour = chance(0.7) ? between(1, 255) : 0;
            }
        }
        m_ships.push_back(SceneShip{ArmourGrid(cells), ArmourGrid(cells), chance(0.5), 0, 0});
        placeShip(m_ships.back());
    }

    // Anywhere, its box often reaching out of the window.
    void placeShip(SceneShip& ship) {
        ship.x = static_cast<Sint16>(between(-8 * ship.forIndexed.dimW(), 1290));
        ship.y = static_cast<Sint16>(between(-8 * ship.forIndexed.dimH(), 730));
    }

    void moveShips() {
        for (SceneShip& ship : m_ships) {
            if (chance(0.1)) {
                placeShip(ship);
            } else {
                ship.x = static_cast<Sint16>(ship.x + between(-3, 3));
                ship.y = static_cast<Sint16>(ship.y + between(-3, 3));
            }
        }
    }

    void aim() {
        const SDL_Rect target{static_cast<Sint16>(between(0, 1279)),
                              static_cast<Sint16>(between(0, 719)), 0, 0};
        for (HitManager* hits :
             {static_cast<HitManager*>(&m_indexed), static_cast<HitManager*>(&m_walking)}) {
            hits->setNearPt(target);
            hits->setNearAxe(target);
            hits->setNearAlly(target);
        }
    }

    void editList() {
        if (chance(0.5)) {
            m_indexed.dropFront();
            m_walking.dropFront();
            return;
        }
        const Sint16 x = static_cast<Sint16>(between(0, 1279));
        const Sint16 y = static_cast<Sint16>(between(0, 719));
        const bool ally = chance(0.5);
        m_indexed.appendDirectly(new Gun(x, y, ally));
        m_walking.appendDirectly(new Gun(x, y, ally));
    }

    void spendOne() {
        if (shots() == 0) {
            return;
        }
        const std::size_t i = static_cast<std::size_t>(between(0, static_cast<int>(shots()) - 1));
        m_indexed.getShots()[i]->setExist(false);
        m_walking.getShots()[i]->setExist(false);
    }

    void ask(SceneShip& ship, int number) {
        const SDL_Rect box = ship.hitbox();
        if (box.x < 0 || box.y < 0 || box.x + box.w > 1280 || box.y + box.h > 720) {
            ++m_outsideBoxes;
        }
        if (chance(0.3)) {
            const Sint32 a =
                m_indexed.absorb(ship.ally, ship.forIndexed.dimH(), ship.forIndexed.dimW(), box);
            const Sint32 b =
                m_walking.absorb(ship.ally, ship.forWalking.dimH(), ship.forWalking.dimW(), box);
            ASSERT_EQ(a, b) << "frame " << number;
            m_absorbed += a > 0 ? 1 : 0;
        } else {
            const bool a = m_indexed.colide(ship.ally, ship.forIndexed.solid(),
                                            ship.forIndexed.dimH(), ship.forIndexed.dimW(), box);
            const bool b = m_walking.colide(ship.ally, ship.forWalking.solid(),
                                            ship.forWalking.dimH(), ship.forWalking.dimW(), box);
            ASSERT_EQ(a, b) << "frame " << number;
            ASSERT_EQ(ship.forIndexed.cells(), ship.forWalking.cells()) << "frame " << number;
            m_strikes += a ? 1 : 0;
        }
        expectSameShots(number);
    }

    const SceneKind m_kind;
    std::mt19937 m_random;
    EditingHitManager<HitManager> m_indexed;
    EditingHitManager<WalkingHitManager> m_walking;
    std::vector<SceneShip> m_ships;
    int m_strikes = 0;
    int m_absorbed = 0;
    int m_outsideBoxes = 0;
};

const SceneKind kSceneKinds[] = {
    {"a crowded sky", 7, 40, 700, 40, 30, false},
    {"a few large ships", 11, 8, 300, 25, 40, false},
    {"many small ships", 23, 120, 400, 30, 20, false},
    {"a list edited by a derived class", 31, 40, 500, 30, 25, true},
};

// Each kind of scene a test of its own, so that they run side by side.
class RandomSceneTest : public HitManagerEquivalenceTest,
                        public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RandomSceneTest, NearbyQueriesAnswerAsTheWholeList) {
    const SceneKind& kind = kSceneKinds[GetParam()];
    SCOPED_TRACE(kind.name);
    TwinScene scene(kind);
    for (int i = 0; i < kind.firstVolleys; ++i) {
        scene.volley();
    }
    // The first frame asks before any update, when nothing is indexed yet.
    for (int frame = 0; frame < kind.frames; ++frame) {
        scene.frame(frame);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The scene did put the queries to work.
    EXPECT_GT(scene.shots(), 1000u);
    EXPECT_GT(scene.strikes(), 50);
    EXPECT_GT(scene.absorbed(), 20);
    EXPECT_GT(scene.outsideBoxes(), 20);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomSceneTest,
                         ::testing::Range(std::size_t{0}, std::size(kSceneKinds)));

// A player's ship, 3 cells wide and 2 high, whose box reaches 8 pixels past
// the window's left edge:
//
//   x -8        x 16
//    ###
//    ###
Cells wholeShip() {
    return Cells(2, std::vector<int>(3, 255));
}

TEST_F(HitManagerEquivalenceTest, AShotAddedBeyondTheWindowSinceTheUpdateStillStrikes) {
    ArmourGrid grid(wholeShip(), -8, 300);
    HitManager hits;
    hits.update();
    // Debris of an enemy, born left of the window over the ship's first cell.
    hits.addShot(new Part(-4, 304, 0, 0, 200, '#', false));
    EXPECT_TRUE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(grid.at(0, 0), 213);
}

TEST_F(HitManagerEquivalenceTest, AnOlderShotStrikesBeforeOneFiredSinceTheUpdate) {
    ArmourGrid grid(wholeShip(), 600, 300);
    HitManager hits;
    hits.addShot(new Part(612, 312, 0, 0, 200, '#', false)); // cell (1, 1) once it has moved
    hits.update();
    hits.addShot(new Part(604, 304, 0, 0, 200, '#', false)); // cell (0, 0), newer
    EXPECT_TRUE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(grid.at(1, 1), 213) << "the older piece";
    EXPECT_EQ(grid.at(0, 0), 255);
    EXPECT_TRUE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(grid.at(0, 0), 213) << "the newer piece, next";
}

TEST_F(HitManagerEquivalenceTest, AShieldSpendsTheIndexedShotsAndThoseFiredSince) {
    HitManager hits;
    hits.triggerWeapon(1, 600, 310, false); // moves 18 to x 618
    hits.update();
    hits.triggerWeapon(1, 610, 305, false);
    hits.triggerWeapon(1, 610, 305, true); // the ship's own side
    const SDL_Rect box{600, 300, 24, 16};
    EXPECT_EQ(hits.absorb(true, 2, 3, box), 2 * 1095);
    EXPECT_FALSE(hits.getShots()[0]->getExist());
    EXPECT_FALSE(hits.getShots()[1]->getExist());
    EXPECT_TRUE(hits.getShots()[2]->getExist());
    EXPECT_EQ(hits.absorb(true, 2, 3, box), 0);
}

TEST_F(HitManagerEquivalenceTest, AfterCleaningNoShotOfTheOldIndexIsAsked) {
    ArmourGrid grid(wholeShip(), 600, 300);
    HitManager hits;
    hits.addShot(new Gun(604, 304, false));
    hits.update();
    hits.clean();
    EXPECT_FALSE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(hits.absorb(true, grid.dimH(), grid.dimW(), grid.hitbox()), 0);
    EXPECT_TRUE(drawsOf(hits).empty());
    hits.addShot(new Part(604, 304, 0, 0, 200, '#', false));
    EXPECT_TRUE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
}

// Shots move only in the hit manager's update in play, but nothing stops a
// shot in the list from being moved by another hand: the queries must still
// find it where it now stands, as the walk over the list does.
TEST_F(HitManagerEquivalenceTest, AShotMovedByHandIsFoundWhereItNowStands) {
    struct Case {
        const char* what;
        bool updateFirst;
    };
    const Case cases[] = {
        {"a shot fired since the last update", false},
        {"a shot indexed at the last update", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitManager indexed;
        WalkingHitManager walking;
        Gun* seen = new Gun(100, 100, false);
        Gun* walked = new Gun(100, 100, false);
        indexed.addShot(seen);
        walking.addShot(walked);
        if (c.updateFirst) {
            indexed.update();
            walking.update();
        }
        // Five frames of flight that the hit managers never saw: 90 pixels on.
        for (int i = 0; i < 5; ++i) {
            seen->update();
            walked->update();
        }
        const SDL_Rect box{static_cast<Sint16>(seen->getX() - 10), 90, 40, 40};
        ASSERT_EQ(walking.absorb(true, 5, 5, box), 1095);
        EXPECT_EQ(indexed.absorb(true, 5, 5, box), 1095);
        EXPECT_FALSE(seen->getExist());
    }
}

TEST_F(HitManagerEquivalenceTest, AShotBroughtBackToLifeByHandIsFoundAgain) {
    HitManager indexed;
    WalkingHitManager walking;
    Gun* seen = new Gun(100, 100, false);
    Gun* walked = new Gun(100, 100, false);
    // An older live shot keeps the dead one in the list.
    indexed.addShot(new Gun(300, 300, false));
    walking.addShot(new Gun(300, 300, false));
    indexed.addShot(seen);
    walking.addShot(walked);
    seen->setExist(false);
    walked->setExist(false);
    // The walking twin moves first: every move of any shot tells a hit
    // manager to walk its list, so the indexed one must be the last to move.
    walking.update();
    indexed.update();
    seen->setExist(true);
    walked->setExist(true);
    // It is drawn again, and a shield finds it.
    const std::vector<Draw> indexedDraws = drawsOf(indexed);
    ASSERT_EQ(drawsOf(walking).size(), 2u);
    EXPECT_EQ(indexedDraws, drawsOf(walking));
    const SDL_Rect box{static_cast<Sint16>(seen->getX() - 10), 90, 40, 40};
    ASSERT_EQ(walking.absorb(true, 5, 5, box), 1095);
    EXPECT_EQ(indexed.absorb(true, 5, 5, box), 1095);
}

TEST_F(HitManagerEquivalenceTest, AMissileTurnedByHandStrikesFromItsNewColumn) {
    // An enemy missile at x 100 aimed at column x 612 of a ship 3 cells wide:
    //
    //   x 600   x 624
    //    ###
    //    ###
    ArmourGrid grid(wholeShip(), 600, 300);
    HitManager hits;
    Missile* missile = new Missile(100, 290, 612, 320, false);
    hits.addShot(missile);
    hits.update();
    missile->turn();
    missile->update(); // down to y 312, inside the ship's box
    ASSERT_EQ(missile->getX(), 612);
    EXPECT_TRUE(hits.colide(true, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(grid.at(0, 1), 0) << "entered from the top of its column";
    EXPECT_FALSE(missile->getExist());
}

} // namespace
