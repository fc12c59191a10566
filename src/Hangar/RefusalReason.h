// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_REFUSALREASON_H
#define KORVATH_HANGAR_REFUSALREASON_H

// Why the hangar refuses a ship to a pilot, and what the ship carries: the
// hangar shows the first under "Can be driven : No" and the second below the
// ship's drawing, so that a player sees which unlock or how much CPU is
// missing. Pure functions of what the ship needs and what the pilot has.

#include "Rules/WeaponTable.h"
#include "Text/Tr.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class Score;
class SpaceShip;

// What flying a ship asks of its pilot.
struct ShipNeeds {
    Uint32 cpu = 0;
    // The ship's mounts by weapon identifier (entry 0, the debris, unused).
    std::array<std::size_t, kWeaponIdCount> mounts{};
    std::size_t shieldCells = 0;

    // The loaded ship, with its CPU need as the hangar computed it.
    static ShipNeeds of(const SpaceShip& ship, Uint32 cpuNeed);
};

// What a pilot has unlocked.
struct PilotUnlocks {
    Uint32 cpu = 0;
    bool shield = false;
    std::array<bool, kWeaponIdCount> weapons{};
    // Why the pilot's save cannot be read ("Sauvegarde illisible, ..."); empty
    // for a save that reads, or none at all.
    std::string unreadableSave;

    static PilotUnlocks of(Score& pilot);
};

// One line of the ship's equipment; missing when the pilot lacks it.
struct EquipmentLine {
    std::string text;
    bool missing = false;

    bool operator==(const EquipmentLine& other) const {
        return text == other.text && missing == other.missing;
    }
};

// The hangar's name of the shield, as the pilot panel asks "Possede le bouclier".
inline constexpr const char* kShieldName = N_("bouclier");

// "Il manque : CPU (120 requis, 40 disponible), bouclier, Disper": the CPU
// shortfall, then the shield and every weapon not unlocked, in identifier
// order. A pilot whose save cannot be read is refused for that alone, and the
// line says why. Empty when the pilot may fly the ship.
std::string refusalReason(const ShipNeeds& ship, const PilotUnlocks& pilot);

// "Equipement :", then each weapon mounted with its count ("Gun x2"), in
// identifier order, then the shield cells ("Bouclier : 3 cellules");
// "Equipement : aucun" for a bare hull.
std::vector<EquipmentLine> equipmentLines(const ShipNeeds& ship, const PilotUnlocks& pilot);

// The line cut into at most maxRows rows of at most maxChars characters,
// between its items (after a ", "); a row that cannot hold what is left ends
// in "...".
std::vector<std::string> fitRows(const std::string& line, std::size_t maxChars,
                                 std::size_t maxRows);

#endif
