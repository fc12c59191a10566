// SPDX-License-Identifier: GPL-3.0-or-later
// The weapon table, as a player and a modder meet it: every weapon identifier
// has one row; the hangar lists each weapon by its name; a ship mounting a
// weapon needs its CPU cost; each weapon fires on its own key or button until
// the player binds another, sounds a volley of its own that the game ships,
// and draws its shots in their colours.

#include "Ally.h"
#include "Control/Bindings.h"
#include "DrawnFrame.h"
#include "Events/GameEvent.h"
#include "FakePlatform.h"
#include "Hangar/HangarScreen.h"
#include "Rules/MountCodes.h"
#include "Rules/WeaponTable.h"
#include "Score.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"
#include "Sound/EventCues.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Checks the weapon table through the code that reads it: mount codes, the hangar's pilot panel, a
// ship's CPU count, default bindings, sound cues and drawn shots. Several tests walk the
// identifiers from 1 up and find the expected value at index id - 1 of a hand-written list, so
// those lists must stay in identifier order and grow with the table. Identifier 0, the debris
// piece, is left out of these walks and tested apart.
TEST(WeaponTableTest, EveryIdentifierHasOneRowAndEveryMountedWeaponItsOwnCode) {
    // A multiset keeps repeats, so a count of exactly 1 rules out both a missing row and a doubled
    // one; a plain set would hide the second.
    std::multiset<int> ids;
    for (const WeaponFacts& weapon : kWeapons) {
        ids.insert(static_cast<int>(weapon.id));
    }
    for (int id = 0; id < kWeaponIdCount; ++id) {
        EXPECT_EQ(ids.count(id), 1u) << "weapon " << id;
    }
    std::set<char> codes;
    for (int id = 1; id < kWeaponIdCount; ++id) {
        const char code = weaponFacts(id).mountCode;
        EXPECT_NE(code, '\0') << "weapon " << id;
        EXPECT_NE(code, '[') << "the mount's own opening";
        // insert reports false when the character is already in the set, which catches two weapons
        // with one code. The line after it reads the code back through mountWeapon, so both
        // directions of the mapping must agree.
        EXPECT_TRUE(codes.insert(code).second) << "weapon " << id << " shares its code";
        EXPECT_EQ(mountWeapon(code), id) << "a shape file's '[" << code << "'";
    }
    // The debris piece is never mounted, fired or heard.
    EXPECT_EQ(weaponFacts(Weapon::Part).mountCode, '\0');
    EXPECT_EQ(weaponFacts(Weapon::Part).fire.device, FireDevice::None);
    EXPECT_EQ(weaponFacts(Weapon::Part).sound, nullptr);
}

TEST(WeaponTableTest, TheHangarListsEachWeaponByItsName) {
    FakePlatform::reset();
    ScratchDir dir;
    Score pilot;
    pilot.load("Nobody");
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    ASSERT_NE(screen, nullptr);
    const std::vector<DrawCall> drawn =
        drawnFrame([&] { HangarScreen(screen).drawPilotPanel(pilot); });
    SDL_FreeSurface(screen);
    const char* const names[] = {"Gun",
                                 "Cutter",
                                 "Disper",
                                 "ProtoSeeker",
                                 "Missile Launcher",
                                 "Brexit Launcher",
                                 "Hecto Combustion",
                                 "Sniper Rifle"};
    for (int id = 1; id < kWeaponIdCount; ++id) {
        // Weapon rows are 12 pixels apart from y 408: identifier 1 is expected at 408 and
        // identifier 8 at 408 + 84 = 492.
        const int y = 408 + 12 * (id - 1);
        bool found = false;
        // The whole frame is searched for a call with this place and text, so the order in which
        // the panel draws its parts does not matter.
        for (const DrawCall& call : drawn) {
            found = found || (call.x == 50 && call.y == y && call.text == names[id - 1]);
        }
        EXPECT_TRUE(found) << names[id - 1] << " at 50," << y;
    }
    // The loop starts at 1, so the debris piece's name is checked on the table and not on the
    // screen.
    EXPECT_STREQ(weaponFacts(Weapon::Part).name, "Part");
}

TEST(WeaponTableTest, AShipNeedsTheCpuCostOfEachMountBesidesOnePerCell) {
    FakePlatform::reset();
    ScratchDir dir;
    const std::uint32_t costs[] = {20, 22, 24, 22, 70, 27, 56, 50};
    for (int id = 1; id < kWeaponIdCount; ++id) {
        // The opening bracket and the weapon's code make two cells; the letter or '#' added below
        // makes the third.
        const std::string mount = std::string("[") + mountCodeOf(id);
        writeShape("Ships/One.txt", {mount + "m"});
        // A second row with another last cell shows that the cost is counted once for each mount:
        // with a cost of 20, one row needs 3 + 20 = 23 and two rows need 6 + 40 = 46.
        writeShape("Ships/Two.txt", {mount + "m", mount + "#"});
        Ally one;
        one.loadShape("Ships/One.txt");
        Ally two;
        two.loadShape("Ships/Two.txt");
        const std::uint32_t cost = costs[id - 1];
        EXPECT_EQ(one.countCPU(), 3 + cost) << weaponFacts(id).name;
        EXPECT_EQ(two.countCPU(), 6 + 2 * cost) << weaponFacts(id).name;
    }
}

TEST(WeaponTableTest, EachWeaponFiresOnItsOwnKeyOrButtonUntilThePlayerBindsAnother) {
    const Binding designed[] = {
        {Device::MouseButton, 1, 0}, {Device::MouseButton, 3, 0}, {Device::Key, SDLK_e, 0},
        {Device::Key, SDLK_a, 0},    {Device::Key, SDLK_z, 0},    {Device::Key, SDLK_r, 0},
        {Device::Key, SDLK_t, 0},    {Device::Key, SDLK_y, 0},
    };
    const Bindings bindings = Bindings::defaults();
    // Device and code are kept as a pair, so a mouse button and a key that share a number count as
    // different controls.
    std::set<std::pair<int, int>> taken;
    for (int id = 1; id < kWeaponIdCount; ++id) {
        const std::vector<Binding>& fire = bindings.of(fireAction(id));
        // ASSERT and not EXPECT, because front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(fire.empty()) << weaponFacts(id).name;
        EXPECT_EQ(fire.front(), designed[id - 1]) << weaponFacts(id).name;
        const auto control =
            std::make_pair(static_cast<int>(fire.front().device), fire.front().code);
        EXPECT_TRUE(taken.insert(control).second) << weaponFacts(id).name << " shares its control";
    }
    const std::vector<Binding>& all = bindings.of(Action::FireAll);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), (Binding{Device::Key, SDLK_SPACE, 0}));
}

TEST(WeaponTableTest, EachVolleyHasASoundOfItsOwnThatTheGameShips) {
    std::set<SoundId> sounds;
    for (int id = 1; id < kWeaponIdCount; ++id) {
        GameEvent volley;
        volley.kind = GameEventKind::Volley;
        volley.weapId = id;
        volley.ally = true;
        Cue cue;
        // A volley without a cue ends the test here, since the lines below would go on to use a
        // sound that was not found.
        ASSERT_TRUE(cueFor(volley, cue)) << weaponFacts(id).name;
        EXPECT_TRUE(sounds.insert(cue.sound).second) << weaponFacts(id).name;
        const std::string file = std::string(soundName(cue.sound).name) + ".txt";
        EXPECT_TRUE(fileExists(shippedDataDir() + "/Sounds/" + file)) << file;
    }
    // The debris piece has identifier 0 and no sound in the table, so the lookup must report that
    // there is no cue.
    GameEvent debris;
    debris.kind = GameEventKind::Volley;
    debris.weapId = 0;
    Cue cue;
    EXPECT_FALSE(cueFor(debris, cue));
}

struct ColourCase {
    const char* what;
    // A function and not a finished shot, so that each case builds its own when its turn comes and
    // no state passes between cases.
    std::function<Shot*()> make;
    // The number of update() calls made before the shot is drawn; 0 draws it as constructed.
    int updates;
    std::tuple<int, int, int> colour;
};

TEST(WeaponTableTest, EachWeaponsShotsShowTheirColours) {
    FakePlatform::reset();
    // Two cases on one weapon pin a change over time. Disper's green goes from 255 to 51 and its
    // blue from 128 to 25 after 20 updates, both about a fifth of the start, while red stays at
    // 255. Sniper's blue climbs from 6 to 255 in 39 updates.
    const ColourCase cases[] = {
        {"Gun, white", [] { return new Gun(400, 300, false); }, 0, {255, 255, 255}},
        {"Cutter, yellow", [] { return new Cutter(400, 300, false); }, 0, {255, 255, 0}},
        {"Disper, pale yellow at full life",
         [] { return new Disper(400, 300, 0, false); },
         0,
         {255, 255, 128}},
        {"Disper, redder in its last frames",
         [] { return new Disper(400, 300, 0, false); },
         20,
         {255, 51, 25}},
        {"ProtoSeeker", [] { return new Photo(400, 300, 400, 300, false); }, 0, {0, 100, 255}},
        {"Missile, orange",
         [] { return new Missile(400, 300, 1000, 300, false); },
         0,
         {255, 120, 0}},
        {"Brexit, green", [] { return new Brexit(400, 300, true, false); }, 0, {0, 255, 0}},
        {"Hecto, fresh", [] { return new Hecto(400, 300, false); }, 0, {128, 255, 0}},
        {"Sniper, slow at first", [] { return new Sniper(100, 300, false); }, 0, {255, 0, 6}},
        {"Sniper, at its top speed", [] { return new Sniper(100, 300, false); }, 39, {255, 0, 255}},
    };
    for (const ColourCase& c : cases) {
        // The case hands over a raw pointer; owning it here frees the shot even when the ASSERT
        // below leaves the test early.
        const std::unique_ptr<Shot> shot(c.make());
        for (int i = 0; i < c.updates; ++i) {
            shot->update();
        }
        const std::vector<DrawCall> drawn = drawnFrame([&shot] { shot->draw(nullptr); });
        // Without this, a shot that draws nothing would pass, as the loop below would have no call
        // to compare.
        ASSERT_FALSE(drawn.empty()) << c.what;
        for (const DrawCall& call : drawn) {
            EXPECT_EQ(std::make_tuple(int{call.r}, int{call.g}, int{call.b}), c.colour) << c.what;
        }
    }
}

} // namespace
