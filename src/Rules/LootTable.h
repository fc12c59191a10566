// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_LOOTTABLE_H
#define KORVATH_RULES_LOOTTABLE_H

// What winning each planet's mission grants: a weapon identifier, the shield,
// or a raise of the pilot's CPU capacity. The pilot's profile applies it and
// the data checker measures the level index against it.

#include <cstdint>
#include <string>

enum class LootKind { Weapon, Shield, Cpu };

struct Loot {
    const char* planet;
    LootKind kind;
    std::uint32_t value; // weapon identifier, or the CPU capacity the planet raises to
};

constexpr Loot kLootTable[] = {
    {"Alderande", LootKind::Weapon, 3}, {"Faiz", LootKind::Weapon, 2},
    {"Kratarite", LootKind::Weapon, 4}, {"DistantSite2016_UK", LootKind::Weapon, 6},
    {"Telurande", LootKind::Weapon, 7}, {"Titan", LootKind::Shield, 0},
    {"BlueMoon", LootKind::Cpu, 100},   {"KeplerSite429_M75", LootKind::Cpu, 200},
    {"Genii", LootKind::Cpu, 300},
};

// The planet's row, the first that matches; null for a planet without loot.
const Loot* lootOf(const std::string& planet);

// The name a mod's level index gives one of the campaign's items by: a
// weapon's hangar name ("Hecto Combustion"), "Shield", or "CPU " and the
// capacity ("CPU 200").
std::string lootItemName(const Loot& loot);
// The campaign's row granting the item of that name, exactly; null for a name
// that is none of the campaign's items.
const Loot* lootItemNamed(const std::string& item);
// The names of the campaign's items, comma-separated, for a message.
std::string lootItemNames();

#endif
