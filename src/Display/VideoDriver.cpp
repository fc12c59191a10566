// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display/VideoDriver.h"

#include <SDL.h>

#include <cstdlib>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// sdl12-compat, the SDL 1.2 API over SDL 2, tells itself apart by its
// version: 1.2.50 and later.
bool overSdl2() {
    const SDL_version* linked = SDL_Linked_Version();
    return linked != nullptr && linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
}

} // namespace

// The classic library has no Wayland driver: with Wayland and no X it too
// would fall back to text art; sdl12-compat opens a Wayland window itself.
bool refuseTextModeVideo() {
    if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY")) {
        return false;
    }
    if (isSet("WAYLAND_DISPLAY") && overSdl2()) {
        return false;
    }
    return setenv("SDL_VIDEODRIVER", "x11", 1) == 0;
}
