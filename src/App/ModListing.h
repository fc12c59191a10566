// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_MODLISTING_H
#define KORVATH_APP_MODLISTING_H

// What korvath --mods prints: the mods of mods/ in the order the game reads
// them, what each adds to the hangar (planets with their loot, ships) and
// which files it stands in for, the mods turned off, and what mods.txt asks
// that cannot be done. Read from the working directory, as the game would.

#include <string>

std::string modListing();

#endif
