// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_MOUNTCODES_H
#define KORVATH_RULES_MOUNTCODES_H

// The mount codes of the shape files: the character after a '[' that names
// the weapon identifier a mount fires, as the weapon table gives them. Ships
// read their mounts with it and the data checker names the codes in its
// summary.

// The weapon identifier of a mount code; 0 for any other character.
int mountWeapon(char code);
// The mount code of a weapon identifier; '\0' for one that no ship mounts.
char mountCodeOf(int weapId);

#endif
