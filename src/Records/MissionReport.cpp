// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/MissionReport.h"

#include "Rules/GameLimits.h"
#include "Rules/LootTable.h"
#include "Rules/WeaponTable.h"
#include "Score.h"
#include "Text/Tr.h"

namespace {

// Words the loot line of a mission's results. Reasons for having no loot are tested first;
// otherwise the planet's loot is looked up, named by its kind, and marked when the pilot already
// has it.
const char* const kNoLoot = N_("aucun");
const char* const kHadIt = N_(" (deja acquis)");

// Whether the pilot already has what the planet grants: the loot then
// changes nothing.
bool alreadyOwned(const Loot& loot, Score& pilot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return pilot.hasWeapon(static_cast<int>(loot.value));
    case LootKind::Shield:
        return pilot.hasShield();
    case LootKind::Cpu:
        // A capacity equal to or above the loot's counts as owned: at 3, a loot of 2 or 3 adds
        // nothing.
        return pilot.getCpuLoad() >= loot.value;
    }
    return false;
}

std::string lootName(const Loot& loot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return weaponFacts(static_cast<int>(loot.value)).name;
    case LootKind::Shield:
        return tr("Bouclier");
    case LootKind::Cpu:
        return trf("CPU disponible %1", {std::to_string(loot.value)});
    }
    return tr(kNoLoot);
}

} // namespace

std::string lootText(const std::string& planet, Score& pilot, bool won, bool grantsLoot) {
    if (!won) {
        return tr(kNoLoot);
    }
    if (planet == kPracticePlanet) {
        return tr("aucun (entrainement)");
    }
    if (!grantsLoot) {
        return tr("aucun (invulnerable)");
    }
    const Loot* loot = lootOf(planet);
    if (loot == nullptr) {
        return tr(kNoLoot);
    }
    // Ownership is read at the time of the call, so this must run before the loot is given to the
    // pilot, or new loot would read as already acquired.
    return lootName(*loot) + (alreadyOwned(*loot, pilot) ? tr(kHadIt) : "");
}
