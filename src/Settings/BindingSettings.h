// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_BINDINGSETTINGS_H
#define KORVATH_SETTINGS_BINDINGSETTINGS_H

// The player's bindings from the settings file: each "bind_<control> = ..."
// entry (bind_fire_gun, bind_leave, ...) replaces that control's keys,
// buttons and pad controls, written as the help screen shows them ("key g,
// mouse 1, pad button 0, pad axis 2+"). A bad entry is one line on standard
// error with its file and line, and the control keeps its defaults; a key
// given to two controls of the same screen is allowed, and said once.

#include "Control/Action.h"

#include <vector>

class Bindings;
class Settings;
struct Binding;

void applyBindingSettings(const Settings& settings, Bindings& bindings);

// The other controls of a screen the action is read on that the binding also
// gives (a clash the player should know of), in the screens' order.
std::vector<Action> clashingActions(const Bindings& bindings, Action action,
                                    const Binding& binding);

#endif
