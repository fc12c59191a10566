#ifndef KORVATH_CHECK_CHECKTABLES_H
#define KORVATH_CHECK_CHECKTABLES_H

// The game's rules that the data checker measures a data folder against, each
// table kept once: the weapon identifiers with their hangar names and the
// limits of the window and of the ship model here; the loot of each planet
// and the mount codes are the game's own tables.

#include "LootTable.h"
#include "MountCodes.h"

#include <SDL.h>

#include "WeaponNames.h"
#include <cstddef>

#include <string>

// The weapon identifiers, named as the hangar names them (weaponName); the
// code that mounts each in a shape file is the game's own (mountCodeOf).
constexpr int kWeaponCount = kWeaponIdCount;
// Identifier 0 is the debris piece, which no ship mounts.
constexpr int kFirstMountedWeapon = 1;

// Every new pilot owns the Gun from the start.
constexpr int kStartingWeapon = 1;

// The practice level: it counts no victory and grants no loot, by design.
constexpr const char* kPracticePlanet = "Tutoriel";

// A shape's columns and rows are 16-bit, and so are its 8-pixel sizes.
constexpr std::size_t kShapeLimit = 8192;
constexpr int kCellPixels = 8;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr std::size_t kWindowColumns = kWindowWidth / kCellPixels;
constexpr std::size_t kWindowRows = kWindowHeight / kCellPixels;
// 3000 shield points per cell must fit the 16-bit shield fields.
constexpr std::size_t kMaxShieldCells = 21;
// The fastest shots move more than two cells a frame.
constexpr Uint16 kMinEnemyColumns = 3;
// The wave character is the byte '0' + the wave number.
constexpr int kLastWave = 255 - '0';
// A save file: CPU capacity, victories, the shield flag, eight weapon flags.
constexpr std::size_t kSaveValues = 11;
constexpr std::size_t kSaveCounters = 2;

// The hangar name of a weapon identifier; "?" outside the table.
const char* weaponName(int id);
// The loot in words: "Disper", "the shield", "a CPU capacity of 300".
std::string lootInWords(const Loot& loot);
// True when a pilot can come to own the weapon identifier: every pilot has
// it from the start, or some planet's loot unlocks it.
bool weaponCanBeEarned(int id);
// The highest CPU capacity that any loot raises a pilot to.
Uint32 highestLootCpu();
// The file name of a wave: "w_" + the wave character + ".txt".
std::string waveFileName(int wave);

#endif
