// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/Bindings.h"

#include "Rules/WeaponTable.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

struct DefaultBinding {
    Action action;
    Binding binding;
};

// The weapon table names its keys as SDL 1.2 does: a letter's key symbol is
// its lower-case character, the left and right mouse buttons are 1 and 3.
static_assert(SDLK_a == 'a' && SDLK_e == 'e' && SDLK_r == 'r' && SDLK_t == 't' && SDLK_y == 'y' &&
                  SDLK_z == 'z',
              "letter keys are their characters");
static_assert(SDL_BUTTON_LEFT == 1 && SDL_BUTTON_RIGHT == 3, "the mouse buttons' numbers");

// The control that fires a weapon unless the player binds another, from the
// weapon table.
Binding weaponDefault(int weapId) {
    const FireControl& fire = weaponFacts(weapId).fire;
    const Device device =
        fire.device == FireDevice::MouseButton ? Device::MouseButton : Device::Key;
    return Binding{device, static_cast<int>(fire.code), 0};
}

// The game's controls as they have always been, besides the weapons' keys
// and buttons of the weapon table.
const DefaultBinding kDefaults[] = {
    {Action::FireAll, {Device::Key, SDLK_SPACE, 0}},
    {Action::Leave, {Device::Key, SDLK_ESCAPE, 0}},
    {Action::Launch, {Device::Key, SDLK_RETURN, 0}},
    {Action::NextShip, {Device::Key, SDLK_RIGHT, 0}},
    {Action::PreviousShip, {Device::Key, SDLK_LEFT, 0}},
    {Action::NextPilot, {Device::Key, SDLK_d, 0}},
    {Action::PreviousPilot, {Device::Key, SDLK_a, 0}},
    {Action::PreviousPilot, {Device::Key, SDLK_q, 0}},
    {Action::NextLevel, {Device::Key, SDLK_DOWN, 0}},
    {Action::PreviousLevel, {Device::Key, SDLK_UP, 0}},
    {Action::PointForward, {Device::MouseButton, SDL_BUTTON_LEFT, 0}},
    {Action::PointBack, {Device::MouseButton, SDL_BUTTON_RIGHT, 0}},
    // Keys of the desktop additions, free in the game's own controls.
    {Action::Pause, {Device::Key, SDLK_p, 0}},
    {Action::Pause, {Device::Key, SDLK_PAUSE, 0}},
    {Action::Fullscreen, {Device::Key, SDLK_F11, 0}},
    {Action::Help, {Device::Key, SDLK_F1, 0}},
    {Action::Help, {Device::Key, SDLK_h, 0}},
    {Action::Mute, {Device::Key, SDLK_m, 0}},
    {Action::NewPilot, {Device::Key, SDLK_n, 0}},
    {Action::Reload, {Device::Key, SDLK_F5, 0}},
    {Action::Continue, {Device::Key, SDLK_c, 0}},
    {Action::Options, {Device::Key, SDLK_o, 0}},
    // The arrows are the hangar's levels there, free in a mission.
    {Action::SteerUp, {Device::Key, SDLK_UP, 0}},
    {Action::SteerUp, {Device::Key, SDLK_w, 0}},
    {Action::SteerDown, {Device::Key, SDLK_DOWN, 0}},
    {Action::SteerDown, {Device::Key, SDLK_s, 0}},
    // An Xbox-style pad as SDL 1.2 numbers it on Linux: A, B, X, Y are
    // buttons 0 to 3, the shoulders 4 and 5, Back 6, Start 7; the left stick
    // is axes 0 and 1, the triggers axes 2 and 5 (at rest fully negative),
    // the cross axes 6 and 7, or the first hat where the pad reports it so.
    {Action::FireGun, {Device::PadButton, 0, 0}},
    {Action::FireCutter, {Device::PadButton, 1, 0}},
    {Action::FireDisper, {Device::PadButton, 2, 0}},
    {Action::FireProtoSeeker, {Device::PadButton, 3, 0}},
    {Action::FireMissile, {Device::PadButton, 4, 0}},
    {Action::FireBrexit, {Device::PadButton, 5, 0}},
    {Action::FireHecto, {Device::PadAxis, 2, 1}},
    {Action::FireSniper, {Device::PadAxis, 5, 1}},
    {Action::FireAll, {Device::PadButton, 7, 0}},
    {Action::Leave, {Device::PadButton, 6, 0}},
    {Action::Launch, {Device::PadButton, 0, 0}},
    {Action::NextShip, {Device::PadAxis, 0, 1}},
    {Action::NextShip, {Device::PadAxis, 6, 1}},
    {Action::NextShip, {Device::PadHat, SDL_HAT_RIGHT, 0}},
    {Action::PreviousShip, {Device::PadAxis, 0, -1}},
    {Action::PreviousShip, {Device::PadAxis, 6, -1}},
    {Action::PreviousShip, {Device::PadHat, SDL_HAT_LEFT, 0}},
    {Action::NextPilot, {Device::PadButton, 5, 0}},
    {Action::PreviousPilot, {Device::PadButton, 4, 0}},
    {Action::NextLevel, {Device::PadAxis, 1, 1}},
    {Action::NextLevel, {Device::PadAxis, 7, 1}},
    {Action::NextLevel, {Device::PadHat, SDL_HAT_DOWN, 0}},
    {Action::PreviousLevel, {Device::PadAxis, 1, -1}},
    {Action::PreviousLevel, {Device::PadAxis, 7, -1}},
    {Action::PreviousLevel, {Device::PadHat, SDL_HAT_UP, 0}},
};

// In the order of the actions.
const char* const kActionNames[kActionCount] = {
    "fire_gun",    "fire_cutter",    "fire_disper",   "fire_protoseeker", "fire_missile",
    "fire_brexit", "fire_hecto",     "fire_sniper",   "fire_all",         "leave",
    "launch",      "next_ship",      "previous_ship", "next_pilot",       "previous_pilot",
    "next_level",  "previous_level", "point_forward", "point_back",       "pause",
    "mute",        "fullscreen",     "help",          "new_pilot",        "steer_up",
    "steer_down",  "reload",         "continue",      "options",
};

} // namespace

const char* actionName(Action action) {
    return kActionNames[actionIndex(action)];
}

bool actionByName(const char* name, Action& action) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (std::strcmp(kActionNames[i], name) == 0) {
            action = static_cast<Action>(i);
            return true;
        }
    }
    return false;
}

Bindings Bindings::defaults() {
    Bindings bindings;
    for (int weapId = 1; weapId < kWeaponIdCount; ++weapId) {
        bindings.bind(fireAction(weapId), weaponDefault(weapId));
    }
    for (const DefaultBinding& entry : kDefaults) {
        bindings.bind(entry.action, entry.binding);
    }
    return bindings;
}

const std::vector<Binding>& Bindings::of(Action action) const {
    return m_table[actionIndex(action)];
}

void Bindings::bind(Action action, const Binding& binding) {
    std::vector<Binding>& list = m_table[actionIndex(action)];
    if (std::find(list.begin(), list.end(), binding) == list.end()) {
        list.push_back(binding);
    }
}

void Bindings::clear(Action action) {
    m_table[actionIndex(action)].clear();
}
