// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_ACTION_H
#define KORVATH_CONTROL_ACTION_H

// The controls of the game by what they do, not by the key that does it: the
// hangar and the mission ask whether an action is held or was pressed, and a
// binding table decides which keys, buttons (and pad controls) mean it.

#include <cstddef>

enum class Action {
    // The mission's weapons, by weapon identifier 1 to 8, and all of them.
    FireGun,
    FireCutter,
    FireDisper,
    FireProtoSeeker,
    FireMissile,
    FireBrexit,
    FireHecto,
    FireSniper,
    FireAll,
    // Leaves the mission, or the game from the hangar.
    Leave,
    // Launches the mission from the hangar.
    Launch,
    // The hangar's three lists.
    NextShip,
    PreviousShip,
    NextPilot,
    PreviousPilot,
    NextLevel,
    PreviousLevel,
    // A click forward or back over one of the hangar's panels: the panel under
    // the pointer decides which list steps.
    PointForward,
    PointBack,
    // The additions of the desktop: pause, sound, window, help.
    Pause,
    Mute,
    Fullscreen,
    Help,
    // The hangar: a new pilot.
    NewPilot,
    // The mission: the ship up or down by keys, at the pad's full speed
    // while held. Last, so that the action sets of older recordings read
    // as they were written.
    SteerUp,
    SteerDown,
    // The hangar: every index and the files they name read again.
    Reload,
    // The mission, while "GAME OVER" shows: the wave again, the ship whole.
    Continue,
    // The options screen, from the hangar and from the pause.
    Options,
    Count
};

constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

constexpr std::size_t actionIndex(Action action) {
    return static_cast<std::size_t>(action);
}

// The fire action of a weapon identifier from 1 to 8.
constexpr Action fireAction(int weapId) {
    return static_cast<Action>(static_cast<int>(Action::FireGun) + weapId - 1);
}

// The name of an action in a settings file ("fire_gun", "leave", ...).
const char* actionName(Action action);
// The action of a name; false when there is none.
bool actionByName(const char* name, Action& action);

#endif
