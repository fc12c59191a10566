// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings/LanguageSetting.h"

#include "Settings/Settings.h"

// Speaks the choice first, then stores it and passes on the store's answer.
bool chooseLanguage(Settings& settings, Language::Choice choice) {
    Language::choose(choice);
    return settings.setLanguage(choice);
}
