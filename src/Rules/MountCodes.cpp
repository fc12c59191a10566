// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/MountCodes.h"

#include "Rules/WeaponTable.h"

// Translates mount characters to weapon identifiers and back through the weapon table.
int mountWeapon(char code) {
    // Otherwise '\0' could match a weapon that no ship mounts.
    if (code == '\0') {
        return 0;
    }
    for (int id = 0; id < kWeaponIdCount; ++id) {
        if (weaponFacts(id).mountCode == code) {
            return id;
        }
    }
    return 0;
}

char mountCodeOf(int weapId) {
    return (weapId >= 0 && weapId < kWeaponIdCount) ? weaponFacts(weapId).mountCode : '\0';
}
