// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display/VideoDriver.h"

#include <cstdlib>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool refuseTextModeVideo() {
    if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) {
        return false;
    }
    return setenv("SDL_VIDEODRIVER", "x11", 1) == 0;
}
