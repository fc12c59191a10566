#ifndef KORVATH_CHECK_CHECKTABLES_H
#define KORVATH_CHECK_CHECKTABLES_H

// The game's rules that the data checker measures a data folder against, each
// table kept here once: the weapon identifiers with their hangar names and
// mount codes, the loot of each planet, and the limits of the window and of
// the ship model.

#include <SDL.h>

#include <cstddef>
#include <string>

// One weapon identifier: the name the hangar shows and the code that follows
// '[' in a shape file to mount it (none for the debris piece, identifier 0).
struct WeaponRow {
    int id;
    const char* name;
    char mountCode;
};

constexpr WeaponRow kWeapons[] = {
    {0, "Part", '\0'},           {1, "Gun", '-'},
    {2, "Cutter", '|'},          {3, "Disper", '<'},
    {4, "ProtoSeeker", 'O'},     {5, "Missile Launcher", '>'},
    {6, "Brexit Launcher", '{'}, {7, "Hecto Combustion", '~'},
    {8, "Sniper Rifle", '='},
};
constexpr int kWeaponCount = sizeof(kWeapons) / sizeof(kWeapons[0]);
// Identifier 0 is the debris piece, which no ship mounts.
constexpr int kFirstMountedWeapon = 1;

enum class LootKind { Weapon, Shield, Cpu };

// What winning a planet's mission grants: a weapon identifier, the shield, or
// a raise of the pilot's CPU capacity to value.
struct LootRow {
    const char* planet;
    LootKind kind;
    Uint32 value;
};

constexpr LootRow kLoot[] = {
    {"Alderande", LootKind::Weapon, 3}, {"Faiz", LootKind::Weapon, 2},
    {"Kratarite", LootKind::Weapon, 4}, {"DistantSite2016_UK", LootKind::Weapon, 6},
    {"Telurande", LootKind::Weapon, 7}, {"Titan", LootKind::Shield, 0},
    {"BlueMoon", LootKind::Cpu, 100},   {"KeplerSite429_M75", LootKind::Cpu, 200},
    {"Genii", LootKind::Cpu, 300},
};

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
// The planet's row of the loot table, or null for a planet without loot.
const LootRow* lootOf(const std::string& planet);
// The loot in words: "Disper", "the shield", "a CPU capacity of 300".
std::string lootInWords(const LootRow& loot);
// True when a pilot can come to own the weapon identifier: every pilot has
// it from the start, or some planet's loot unlocks it.
bool weaponCanBeEarned(int id);
// The highest CPU capacity that any loot raises a pilot to.
Uint32 highestLootCpu();
// The file name of a wave: "w_" + the wave character + ".txt".
std::string waveFileName(int wave);

#endif
