// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_ACTIONLABELS_H
#define KORVATH_SCREENS_ACTIONLABELS_H

// Each control's name on the screens that list them all, in the game's
// French without accents: a weapon's fire by the weapon's name.

#include "Control/Action.h"

#include <string>

std::string actionLabel(Action action);

#endif
