// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/ActionLabels.h"

#include "Rules/WeaponTable.h"

namespace {

// In the order of the actions, from the one after the last weapon's fire.
const char* const kLabels[] = {
    "Toutes les armes",
    "Quitter, rentrer a la base",
    "Lancer la mission",
    "Vaisseau suivant",
    "Vaisseau precedent",
    "Pilote suivant",
    "Pilote precedent",
    "Planete suivante",
    "Planete precedente",
    "Clic sur un panneau, suivant",
    "Clic sur un panneau, precedent",
    "Pause",
    "Son coupe ou remis",
    "Plein ecran",
    "Aide",
    "Nouveau pilote",
    "Monter",
    "Descendre",
    "Relire les fichiers",
    "Reprendre la vague",
    "Options",
};

constexpr std::size_t kFirstLabelled = actionIndex(Action::FireAll);
static_assert(sizeof(kLabels) / sizeof(kLabels[0]) == kActionCount - kFirstLabelled,
              "one label for each action past the weapons' fire");

} // namespace

std::string actionLabel(Action action) {
    const std::size_t index = actionIndex(action);
    if (index < kFirstLabelled) {
        return weaponFacts(static_cast<int>(index) + 1).name;
    }
    return index < kActionCount ? kLabels[index - kFirstLabelled] : "";
}
