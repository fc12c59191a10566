// SPDX-License-Identifier: GPL-3.0-or-later
// Why the hangar refuses a ship, and what the ship carries: one line naming
// the CPU shortfall and every missing unlock by its hangar name, the
// equipment below the ship's drawing, and the hangar's designed texts left
// exactly where they are with all of it (and the help hint) drawn.

#include "Ally.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Hangar/HangarScreen.h"
#include "Hangar/RefusalFlash.h"
#include "Hangar/RefusalReason.h"
#include "Hangar/ShipExtent.h"
#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A ship: CPU need, then its mounts as "weapon id:count" pairs, then shield cells.
ShipNeeds ship(Uint32 cpu, std::vector<std::pair<int, std::size_t>> mounts,
               std::size_t shieldCells = 0) {
    ShipNeeds needs;
    needs.cpu = cpu;
    // Each count is stored at the weapon's own identifier, so the pairs may come in any order; an
    // identifier given twice keeps its last count, not the sum.
    for (const auto& mount : mounts) {
        needs.mounts[static_cast<std::size_t>(mount.first)] = mount.second;
    }
    needs.shieldCells = shieldCells;
    return needs;
}

// A pilot: CPU capacity, shield, weapons 1 to 8 as eight '0' / '1'.
PilotUnlocks pilot(Uint32 cpu, bool shield, const std::string& weapons = "10000000") {
    PilotUnlocks unlocks;
    unlocks.cpu = cpu;
    unlocks.shield = shield;
    // The first character stands for weapon 1, hence the shift by one: "10100001" unlocks 1, 3 and
    // 8. A character other than '1' reads as locked, and slot 0 is left as it was built.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        unlocks.weapons[i + 1] = weapons[i] == '1';
    }
    return unlocks;
}

// One question to refusalReason and its expected answer. An empty line means that nothing keeps
// the pilot from flying the ship.
struct ReasonCase {
    const char* what;
    ShipNeeds ship;
    PilotUnlocks pilot;
    const char* line;
};

// A need equal to the capacity passes (40 of 40) and one more is refused (41 of 40). The line
// lists the CPU first, then the shield, then the weapons by identifier, whatever order the ship
// was built in: mounts 8, 3, 1, 5 give Disper (3), Missile Launcher (5) and Sniper Rifle (8),
// while the Gun is left out because it is unlocked. Mount counts do not appear: four Dispers are
// named once.
TEST(RefusalReason, NamesTheShortfallAndEveryMissingItemByItsHangarName) {
    const ReasonCase cases[] = {
        {"a new pilot on a gun ship", ship(40, {{1, 2}}), pilot(40, false), ""},
        {"CPU short by one", ship(41, {{1, 1}}), pilot(40, false),
         "Il manque : CPU (41 requis, 40 disponible)"},
        {"the Guepe's Disper", ship(40, {{3, 1}}), pilot(40, false), "Il manque : Disper"},
        {"Gun", ship(10, {{1, 1}}), pilot(40, false, "00000000"), "Il manque : Gun"},
        {"Cutter", ship(10, {{2, 1}}), pilot(40, false), "Il manque : Cutter"},
        {"ProtoSeeker", ship(10, {{4, 1}}), pilot(40, false), "Il manque : ProtoSeeker"},
        {"Missile Launcher", ship(10, {{5, 1}}), pilot(40, false), "Il manque : Missile Launcher"},
        {"Brexit Launcher", ship(10, {{6, 1}}), pilot(40, false), "Il manque : Brexit Launcher"},
        {"Hecto Combustion", ship(10, {{7, 1}}), pilot(40, false), "Il manque : Hecto Combustion"},
        {"Sniper Rifle", ship(10, {{8, 1}}), pilot(40, false), "Il manque : Sniper Rifle"},
        {"the shield", ship(10, {{1, 1}}, 2), pilot(40, false), "Il manque : bouclier"},
        {"the shield unlocked", ship(10, {{1, 1}}, 2), pilot(40, true), ""},
        {"everything unlocked, CPU equal", ship(300, {{1, 1}, {3, 2}, {7, 1}}, 1),
         pilot(300, true, "10100010"), ""},
        {"several at once, in identifier order", ship(420, {{8, 1}, {3, 4}, {1, 1}, {5, 2}}, 3),
         pilot(300, false),
         "Il manque : CPU (420 requis, 300 disponible), bouclier, Disper, Missile Launcher, "
         "Sniper Rifle"},
        {"a weapon unlocked but not mounted plays no part", ship(10, {}),
         pilot(40, false, "11111111"), ""},
    };
    for (const ReasonCase& c : cases) {
        EXPECT_EQ(refusalReason(c.ship, c.pilot), c.line) << c.what;
    }
}

// The flag beside each text is true for what the pilot lacks. Mounts come in identifier order, so
// the Gun precedes the Disper although the ship names weapon 3 first. The CPU has no part here: 60
// needed against 40 flags nothing by itself.
TEST(RefusalReason, TheEquipmentListsMountsWithCountsThenShieldCells) {
    EXPECT_EQ(equipmentLines(ship(60, {{3, 1}, {1, 2}}, 2), pilot(40, false)),
              (std::vector<EquipmentLine>{{"Equipement :", false},
                                          {"Gun x2", false},
                                          {"Disper x1", true},
                                          {"Bouclier : 2 cellules", true}}));
    // The last digit unlocks weapon 8, the only one mounted, so nothing is flagged; the locked Gun
    // is not on the ship and gets no row. A single cell takes the singular.
    EXPECT_EQ(equipmentLines(ship(60, {{8, 1}}, 1), pilot(40, true, "00000001")),
              (std::vector<EquipmentLine>{{"Equipement :", false},
                                          {"Sniper Rifle x1", false},
                                          {"Bouclier : 1 cellule", false}}));
    // With neither mounts nor cells the heading itself says so, and it is the only row.
    EXPECT_EQ(equipmentLines(ship(3, {}), pilot(40, false)),
              (std::vector<EquipmentLine>{{"Equipement : aucun", false}}));
}

// Checks both readers that feed refusalReason: ShipNeeds::of takes mounts and cells from a loaded
// shape, and PilotUnlocks::of takes the rest from a loaded save.
TEST(RefusalReason, TheNeedsAreReadFromTheLoadedShipAndThePilotsProfile) {
    ScratchDir dir;
    // The Egide: a shield cell pair, a Sniper Rifle at each end of a Hecto
    // Combustion mount's row.
    writeShape("Ships/Egide.txt", {"()", "=#=m[~===>", "//"});
    // Two "[-" and one "[<" give the counts expected below: two of weapon 1, one of weapon 3, and
    // no shield cell.
    writeShape("Ships/Twin.txt", {"[-m", "[-#", "[<#"});
    Ally egide;
    egide.loadShape("Ships/Egide.txt");
    // The CPU need is handed in by the caller and not worked out from the shape, so 77 must come
    // back unchanged. The mounts are compared with the ship's own lists, whatever the drawing
    // holds.
    const ShipNeeds needs = ShipNeeds::of(egide, 77);
    EXPECT_EQ(needs.cpu, 77u);
    EXPECT_EQ(needs.shieldCells, egide.getShields().size());
    EXPECT_GT(needs.shieldCells, 0u);
    for (int id = 1; id <= 8; ++id) {
        EXPECT_EQ(needs.mounts[static_cast<std::size_t>(id)], egide.getMounts(id).size()) << id;
    }
    Ally twin;
    twin.loadShape("Ships/Twin.txt");
    const ShipNeeds twinNeeds = ShipNeeds::of(twin, 1);
    EXPECT_EQ(twinNeeds.mounts[1], 2u);
    EXPECT_EQ(twinNeeds.mounts[3], 1u);
    EXPECT_EQ(twinNeeds.shieldCells, 0u);

    // One value a line: the CPU, a count not looked at here, the shield, then weapons 1 to 8. The
    // last eight read 1 0 1 0 0 0 0 1, which is the "10100001" compared below.
    writeFile("Saves/Ace.txt", "150\n3\n1\n1\n0\n1\n0\n0\n0\n0\n1\n");
    Score ace;
    ace.load("Ace");
    const PilotUnlocks unlocks = PilotUnlocks::of(ace);
    EXPECT_EQ(unlocks.cpu, 150u);
    EXPECT_TRUE(unlocks.shield);
    EXPECT_EQ(unlocks.weapons, pilot(150, true, "10100001").weapons);
}

// A pilot whose save cannot be read flies nothing, and the line says why
// instead of what the ship lacks.
TEST(RefusalReason, APilotWhoseSaveCannotBeReadIsRefusedForThatAlone) {
    ScratchDir dir;
    // The sixth line is the third weapon's flag, and 7 is neither of the two values a flag may
    // take.
    writeFile("Saves/Ace.txt", "150\n3\n1\n1\n0\n7\n0\n0\n0\n0\n1\n");
    Score ace;
    ace.load("Ace");
    const PilotUnlocks unlocks = PilotUnlocks::of(ace);
    const std::string why = "Sauvegarde illisible, ligne 6 : \"7\" n'est ni 0 ni 1";
    EXPECT_EQ(unlocks.unreadableSave, why);
    // The save's error replaces the whole line in both cases: no "Il manque" is added even for the
    // ship that lacks CPU, weapon and shield.
    EXPECT_EQ(refusalReason(ship(10, {{1, 1}}), unlocks), why) << "a ship it could fly";
    EXPECT_EQ(refusalReason(ship(420, {{3, 1}}, 2), unlocks), why) << "a ship it could not";
    // Only the CPU and the next value are there; the lines that do not follow are no error.
    // Loading into the same Score also has to clear the message left by the load before.
    writeFile("Saves/Bo.txt", "150\n3\n");
    ace.load("Bo");
    EXPECT_EQ(PilotUnlocks::of(ace).unreadableSave, "") << "a short save reads";
}

// A row breaks after a comma and drops the space. "Il manque : Gun," is 16 characters and "
// Cutter," would make 24, over the limit of 20, so Cutter opens the second row. When two rows
// cannot hold everything, the last ends in dots: "Cutter, Disper, ..." is 19. A text without
// commas is cut at the limit: 10 letters, then 7 and the dots.
TEST(RefusalReason, ALineTooWideForThePanelBreaksBetweenItems) {
    struct FitCase {
        std::string line;
        std::size_t maxChars;
        std::vector<std::string> rows;
    };
    const FitCase cases[] = {
        {"", 20, {}},
        {"Il manque : Disper", 20, {"Il manque : Disper"}},
        {"Il manque : Gun, Cutter, Disper", 20, {"Il manque : Gun,", "Cutter, Disper"}},
        {"Il manque : Gun, Cutter, Disper, ProtoSeeker",
         20,
         {"Il manque : Gun,", "Cutter, Disper, ..."}},
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopq..."}},
    };
    for (const FitCase& c : cases) {
        const std::vector<std::string> rows = fitRows(c.line, c.maxChars, 2);
        EXPECT_EQ(rows, c.rows) << c.line;
        // The dots count towards the width too, so a shortened row may not exceed the limit
        // either.
        for (const std::string& row : rows) {
            EXPECT_LE(row.size(), c.maxChars) << row;
        }
    }
}

// Each call to next() uses up one frame and says whether the line is lit for it. After start() it
// answers true exactly kFrames times, then false until the next start().
TEST(RefusalFlashTest, ARefusedReturnLightsTheLineForItsFramesThenItGoesOut) {
    RefusalFlash flash;
    EXPECT_FALSE(flash.next());
    flash.start();
    for (unsigned frame = 0; frame < RefusalFlash::kFrames; ++frame) {
        ASSERT_TRUE(flash.next()) << frame;
    }
    EXPECT_FALSE(flash.next());
    flash.start();
    // stop() drops the frames still to come, here all of them since none was drawn.
    flash.stop();
    EXPECT_FALSE(flash.next());
}

// The hangar's drawing, with and without the additions.
class HangarDrawTest : public ::testing::Test {
protected:
    // The scratch folder is a member and so exists before this runs, which is why no save for
    // "Nobody" can be found. If the surface cannot be made, the test body is skipped but TearDown
    // still runs; the pointer is then null, which SDL_FreeSurface accepts.
    void SetUp() override {
        FakePlatform::reset();
        m_screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
        ASSERT_NE(m_screen, nullptr);
        m_pilot.load("Nobody"); // no save file: a new pilot's profile
    }
    void TearDown() override { SDL_FreeSurface(m_screen); }

    // The reference drawing, without additions. The test that compares with it must make the same
    // three calls with the same arguments, in the same order and before anything else.
    std::vector<DrawCall> designed() {
        return drawnFrame([this] {
            const HangarScreen hangar(m_screen);
            hangar.drawShipPanel("Guepe", 40, false);
            hangar.drawLevelPanel({"> Alderande", "Une planete", "de sable", "et de vent"});
            hangar.drawPilotPanel(m_pilot);
        });
    }

    ScratchDir m_dir;
    SDL_Surface* m_screen = nullptr;
    Score m_pilot;
};

// Takes each character as 8 by 8 pixels. Boxes that only touch do not overlap: ten characters at x
// 50 end at 130, and a text starting at 130 is clear of them.
bool overlap(const DrawCall& a, const DrawCall& b) {
    const int aw = 8 * static_cast<int>(a.text.size());
    const int bw = 8 * static_cast<int>(b.text.size());
    return a.x < b.x + bw && b.x < a.x + aw && a.y < b.y + 8 && b.y < a.y + 8;
}

// Puts place, text and colour of each call in one string, as in "218,70 Gun 255/0/0", so that two
// drawings compare at once and a difference can be read in the failure.
std::vector<std::string> calls(const std::vector<DrawCall>& drawn) {
    std::vector<std::string> out;
    for (const DrawCall& c : drawn) {
        out.push_back(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.text + " " +
                      std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b));
    }
    return out;
}

TEST_F(HangarDrawTest, TheAdditionsLeaveEveryDesignedTextWhereItIsAndCoverNone) {
    const std::vector<DrawCall> before = designed();
    // The ship is shielded, so its ring counts as part of the drawing: 16 pixels on each side,
    // here 34 to 162 across and 84 to 140 down.
    const ShipExtent drawnShip = ShipExtent::around(SDL_Rect{50, 100, 96, 24}, true, false);
    const std::string reason = "Il manque : CPU (420 requis, 300 disponible), bouclier, Disper, "
                               "Missile Launcher, Brexit Launcher, Sniper Rifle";
    const std::vector<EquipmentLine> equipment =
        equipmentLines(ship(420, {{3, 1}, {5, 1}, {6, 1}, {8, 1}}, 2), pilot(300, false));
    // The designed panels are drawn first, so their calls fill the first before.size() places of
    // the list and the additions follow them.
    const std::vector<DrawCall> added = drawnFrame([&] {
        const HangarScreen hangar(m_screen);
        hangar.drawShipPanel("Guepe", 40, false);
        hangar.drawLevelPanel({"> Alderande", "Une planete", "de sable", "et de vent"});
        hangar.drawPilotPanel(m_pilot);
        hangar.drawRefusalReason(reason, false, drawnShip);
        hangar.drawEquipment(equipment, drawnShip);
        hangar.drawHelpHint(drawnShip);
    });
    // Must stop the test when it fails: the slice taken next would run past the end of a shorter
    // list.
    ASSERT_GT(added.size(), before.size());
    const std::vector<DrawCall> designedPart(added.begin(),
                                             added.begin() + static_cast<long>(before.size()));
    EXPECT_EQ(calls(designedPart), calls(before));
    for (std::size_t i = before.size(); i < added.size(); ++i) {
        const DrawCall& extra = added[i];
        // 640 is half of the 1280 pixel screen; the additions have to end inside the left half.
        EXPECT_LT(extra.x + 8 * static_cast<int>(extra.text.size()), 640) << extra.text;
        for (const DrawCall& mine : before) {
            EXPECT_FALSE(overlap(extra, mine)) << extra.text << " over " << mine.text;
        }
        // Nothing of the additions lies over the ship's drawing, its ring included.
        const int width = 8 * static_cast<int>(extra.text.size());
        EXPECT_FALSE(drawnShip.meets(PixelBox{extra.x, extra.y, extra.x + width, extra.y + 8}))
            << extra.text;
    }
    const DrawCall* hint = findText(added, HangarScreen::kHelpHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 50);
    EXPECT_EQ(hint->y, 690);
}

// A single-row reason is one text, and only the colour depends on the flashing flag. An empty
// reason draws nothing, even while flashing.
TEST_F(HangarDrawTest, TheReasonIsAmberAndRedWhileFlashingAndAbsentWhenThereIsNone) {
    const auto reasonCalls = [this](const std::string& reason, bool flashing) {
        return drawnFrame(
            [&] { HangarScreen(m_screen).drawRefusalReason(reason, flashing, ShipExtent()); });
    };
    const std::vector<DrawCall> steady = reasonCalls("Il manque : Disper", false);
    ASSERT_EQ(steady.size(), 1u);
    EXPECT_EQ(steady[0].text, "Il manque : Disper");
    // From the panel's left edge at 50, the 19 characters quoted and two blank columns make 21
    // times 8, or 168 pixels.
    EXPECT_EQ(steady[0].x, 218) << "two columns right of \"Can be driven : Yes\"";
    EXPECT_EQ(steady[0].y, 70) << "on the row of \"Can be driven :\"";
    EXPECT_EQ(std::vector<int>({steady[0].r, steady[0].g, steady[0].b}),
              std::vector<int>({255, 170, 0}));
    const std::vector<DrawCall> lit = reasonCalls("Il manque : Disper", true);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(std::vector<int>({lit[0].r, lit[0].g, lit[0].b}), std::vector<int>({255, 0, 0}));
    EXPECT_TRUE(reasonCalls("", true).empty());
}

// From 218 to 632 there is room for 51 characters of 8 pixels. A reason that needs two rows puts
// the first at 60 and the second at 70, the row a short reason has to itself.
TEST_F(HangarDrawTest, ALongReasonTakesTheCpuRowAboveAndEndsInDotsWhatTheHalfCannotHold) {
    const std::string reason = "Il manque : CPU (4000000000 requis, 0 disponible), bouclier, Gun, "
                               "Cutter, Disper, ProtoSeeker, Missile Launcher, Brexit Launcher, "
                               "Hecto Combustion, Sniper Rifle";
    const std::vector<DrawCall> rows =
        drawnFrame([&] { HangarScreen(m_screen).drawRefusalReason(reason, false, ShipExtent()); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].y, 60);
    EXPECT_EQ(rows[1].y, 70);
    for (const DrawCall& row : rows) {
        EXPECT_EQ(row.x, 218);
        EXPECT_LE(row.x + 8 * static_cast<int>(row.text.size()), 632) << row.text;
    }
    EXPECT_EQ(rows[1].text.substr(rows[1].text.size() - 3), "...");
}

TEST_F(HangarDrawTest, TheEquipmentStartsUnderTheShipAndStopsAbove348) {
    // Nine rows: the heading, seven weapons and the shield.
    const std::vector<EquipmentLine> equipment = equipmentLines(
        ship(9, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 1), pilot(40, false));
    ASSERT_EQ(equipment.size(), 9u);
    struct BoxCase {
        Sint16 shipBottom;
        std::size_t shown;
        bool cut;
    };
    // Rows every 12 pixels from 8 below the ship; the last fits when it ends by 348.
    // The ship is as wide as the half, so that no room is left beside it.
    const BoxCase cases[] = {{124, 9, false}, {300, 3, true}, {330, 1, true}, {340, 0, false}};
    // With the first row 8 below the ship, a bottom at 300 gives rows at 308, 320 and 332; a
    // fourth at 344 would end at 352, past 348. At 330 the single row at 338 has to be the dots,
    // and at 340 the first row would already end at 356.
    for (const BoxCase& c : cases) {
        // Without a shield there is no ring, so the extent ends at shipBottom itself. Inside the
        // loop this name hides the ship() helper, which is why the equipment is built before it.
        const ShipExtent ship = ShipExtent::around(
            SDL_Rect{50, 100, 560, static_cast<Uint16>(c.shipBottom - 100)}, false, false);
        const std::vector<DrawCall> drawn =
            drawnFrame([&] { HangarScreen(m_screen).drawEquipment(equipment, ship); });
        ASSERT_EQ(drawn.size(), c.shown) << c.shipBottom;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].x, 50);
            EXPECT_EQ(drawn[i].y, c.shipBottom + 8 + 12 * static_cast<int>(i));
            EXPECT_LE(drawn[i].y + 8, 348) << drawn[i].text;
        }
        // back() may not be called on an empty list, and the last case draws nothing.
        if (c.shown > 0) {
            EXPECT_EQ(drawn.back().text == "...", c.cut) << c.shipBottom;
        }
    }
    const std::vector<DrawCall> all = drawnFrame([&] {
        HangarScreen(m_screen).drawEquipment(equipment,
                                             ShipExtent::around({50, 100, 80, 24}, false, false));
    });
    // Index 0 is the heading, so weapon 3 is at 3. What the pilot lacks is red, and what he has is
    // white.
    EXPECT_EQ(all[3].text, "Disper x1");
    EXPECT_EQ(std::vector<int>({all[3].r, all[3].g, all[3].b}), std::vector<int>({255, 0, 0}));
    EXPECT_EQ(all[1].text, "Gun x1");
    EXPECT_EQ(std::vector<int>({all[1].r, all[1].g, all[1].b}), std::vector<int>({255, 255, 255}));
    const std::vector<DrawCall> ringed = drawnFrame([&] {
        HangarScreen(m_screen).drawEquipment(equipment,
                                             ShipExtent::around({50, 100, 80, 24}, true, false));
    });
    ASSERT_FALSE(ringed.empty());
    EXPECT_EQ(ringed[0].y, 124 + 16 + 8) << "a shielded ship's ring comes first";
}

// Under this ship the rows would start at 100 + 320 + 16 + 8 = 444, below the limit of 348. They
// go to the right of the ring instead, level with its top at 100 - 16 = 84, and none is dropped.
TEST_F(HangarDrawTest, AShipTooTallForTheRowsUnderItHasItsEquipmentBesideIt) {
    const std::vector<EquipmentLine> equipment =
        equipmentLines(ship(9, {{1, 2}, {3, 1}}, 1), pilot(40, false));
    // Forty rows and three columns, shielded: the ring ends at 50 + 24 + 16.
    const ShipExtent tall = ShipExtent::around(SDL_Rect{50, 100, 24, 320}, true, false);
    const std::vector<DrawCall> drawn =
        drawnFrame([&] { HangarScreen(m_screen).drawEquipment(equipment, tall); });
    ASSERT_EQ(drawn.size(), equipment.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].x, 50 + 24 + 16 + 8);
        EXPECT_EQ(drawn[i].y, 84 + 12 * static_cast<int>(i));
        EXPECT_EQ(drawn[i].text, equipment[i].text);
    }
    // As wide as the ship panel's half: no room anywhere, nothing drawn.
    const ShipExtent huge = ShipExtent::around(SDL_Rect{50, 100, 800, 320}, true, false);
    // The ship alone reaches x 850, past the half at 640, and it is also too tall for rows below.
    // The list is then left out rather than drawn over the ship.
    EXPECT_TRUE(drawnFrame([&] { HangarScreen(m_screen).drawEquipment(equipment, huge); }).empty());
}

} // namespace
