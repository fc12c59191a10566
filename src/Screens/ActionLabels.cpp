// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/ActionLabels.h"

#include "Rules/WeaponTable.h"
#include "Text/Tr.h"

namespace {

// In the order of the actions, from the one after the last weapon's fire.
const char* const kLabels[] = {
    N_("Toutes les armes"),
    N_("Quitter, rentrer a la base"),
    N_("Lancer la mission"),
    N_("Vaisseau suivant"),
    N_("Vaisseau precedent"),
    N_("Pilote suivant"),
    N_("Pilote precedent"),
    N_("Planete suivante"),
    N_("Planete precedente"),
    N_("Clic sur un panneau, suivant"),
    N_("Clic sur un panneau, precedent"),
    N_("Pause"),
    N_("Son coupe ou remis"),
    N_("Plein ecran"),
    N_("Aide"),
    N_("Nouveau pilote"),
    N_("Monter"),
    N_("Descendre"),
    N_("Relire les fichiers"),
    N_("Reprendre la vague"),
    N_("Options"),
};

constexpr std::size_t kFirstLabelled = actionIndex(Action::FireAll);
// Labels are found by subtracting FireAll's index, so this stops the build when an action is added
// without its text. It compares the counts only: two labels in the wrong order still compile.
static_assert(sizeof(kLabels) / sizeof(kLabels[0]) == kActionCount - kFirstLabelled,
              "one label for each action past the weapons' fire");

} // namespace

std::string actionLabel(Action action) {
    const std::size_t index = actionIndex(action);
    // The actions before FireAll fire the weapons, whose ids start at 1: index 0 gives the name of
    // weapon 1.
    if (index < kFirstLabelled) {
        return weaponFacts(static_cast<int>(index) + 1).name;
    }
    // An index of kActionCount or more gives an empty text instead of a read past the table.
    return index < kActionCount ? tr(kLabels[index - kFirstLabelled]) : "";
}
