// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_WEAPONNAMES_H
#define KORVATH_RULES_WEAPONNAMES_H

// The name the hangar shows for each weapon identifier; 0, the debris piece,
// is never listed. The data checker names weapons the same way.

constexpr int kWeaponIdCount = 9;

inline constexpr const char* kWeapNames[kWeaponIdCount] = {
    "Part",
    "Gun",
    "Cutter",
    "Disper",
    "ProtoSeeker",
    "Missile Launcher",
    "Brexit Launcher",
    "Hecto Combustion",
    "Sniper Rifle",
};

#endif
