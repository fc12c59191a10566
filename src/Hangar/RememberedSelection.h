// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_REMEMBEREDSELECTION_H
#define KORVATH_HANGAR_REMEMBEREDSELECTION_H

// The hangar's selection kept from one run to the next in the settings, by
// name (last_pilot, last_ship, and last_level as the planet's name), for a
// player who turned remember_selection on.

#include <SDL.h>

#include <string>
#include <vector>

class Settings;
struct HangarIndex;

struct HangarSelection {
    Uint16 level = 0;
    Uint16 ship = 0;
    Uint16 pilot = 0;

    // The selection of the names the settings keep, each in the index's
    // lists; a name that is gone, or none kept, gives that list's first.
    static HangarSelection remembered(const Settings& settings, const HangarIndex& index);
    // Writes the names of this selection to the settings (only those that
    // changed are written).
    void keep(Settings& settings, const HangarIndex& index) const;
};

#endif
