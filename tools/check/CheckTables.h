// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_CHECKTABLES_H
#define KORVATH_CHECK_CHECKTABLES_H

// The game's rules that the data checker measures a data folder against: the
// game's own limits, loot table, mount codes and weapon names, and the few
// numbers the checker works out from them.

#include "Rules/GameLimits.h"
#include "Rules/LootTable.h"
#include "Rules/MountCodes.h"
#include "Rules/WeaponTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The weapon identifiers, named as the hangar names them (weaponName); the
// code that mounts each in a shape file is the game's own (mountCodeOf).
constexpr int kWeaponCount = kWeaponIdCount;
// Identifier 0 is the debris piece, which no ship mounts.
constexpr int kFirstMountedWeapon = 1;

// The numbers the checker derives from the game's limits.
constexpr std::size_t kShapeLimit = kMaxShapeSide + 1u;
constexpr std::size_t kWindowColumns = kWindowWidth / kCellPixels;
constexpr std::size_t kWindowRows = kWindowHeight / kCellPixels;
// The hangar draws a level's lines in the 8-pixel font from the middle of
// the window to its right edge.
constexpr int kFontPixels = 8;
constexpr int kLevelPanelX = kWindowWidth / 2;
constexpr std::size_t kLevelPanelColumns = (kWindowWidth - kLevelPanelX) / kFontPixels;
// An enemy that has got past this x has escaped, and the mission is lost.
constexpr int kEscapeX = kWindowWidth;
// The fastest shots move more than two cells a frame.
constexpr std::uint16_t kMinEnemyColumns = 3;
// A save file: CPU capacity and victories, then the shield flag in the place
// of the debris piece and one flag for each weapon a ship mounts.
constexpr std::size_t kSaveCounters = 2;
constexpr std::size_t kSaveValues = kSaveCounters + kWeaponCount;

// The hangar name of a weapon identifier; "?" outside the table.
const char* weaponName(int id);
// The loot in words: "Disper", "the shield", "a CPU capacity of 300".
std::string lootInWords(const Loot& loot);
// True when a pilot can come to own the weapon identifier: every pilot has
// it from the start, or some planet's loot unlocks it.
bool weaponCanBeEarned(int id);
// The highest CPU capacity that any loot raises a pilot to.
std::uint32_t highestLootCpu();
// The file name of a wave: "w_" + the wave character + ".txt".
std::string waveFileName(int wave);

#endif
