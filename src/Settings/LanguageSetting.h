// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SETTINGS_LANGUAGESETTING_H
#define KORVATH_SETTINGS_LANGUAGESETTING_H

// The language as the player changes it in the game (the options screen):
// spoken from the next frame on and written to the settings file at once.
// Language::choice() and Language::current() say what is spoken now.

#include "Text/Language.h"

class Settings;

// Speaks the choice and keeps it in the settings; true when it changed.
bool chooseLanguage(Settings& settings, Language::Choice choice);

#endif
