// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_BINDINGSETTINGS_H
#define KORVATH_SETTINGS_BINDINGSETTINGS_H

// The player's bindings from the settings file: each "bind_<control> = ..."
// entry (bind_fire_gun, bind_leave, ...) replaces that control's keys,
// buttons and pad controls, written as the help screen shows them ("key g,
// mouse 1, pad button 0, pad axis 2+"). A bad entry is one line on standard
// error with its file and line, and the control keeps its defaults; a key
// given to two controls of the same screen is allowed, and said once.

class Bindings;
class Settings;

void applyBindingSettings(const Settings& settings, Bindings& bindings);

#endif
