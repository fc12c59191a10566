// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_FAKEJOYSTICK_H
#define KORVATH_TESTS_FAKEJOYSTICK_H

// A scripted joystick for the joystick input's tests: whether the joystick
// subsystem starts, whether joystick 0 opens, how many axes and buttons it
// has, the platform's error text, and a log of every joystick call the game
// makes. Its events go through FakePlatform's event script.

#include <SDL.h>

#include <string>
#include <vector>

class FakeJoystick {
public:
    // A pad that opens, with 2 axes and 4 buttons; empty call log.
    static void reset();
    static void setLayout(int axes, int buttons);
    // The joystick subsystem refuses to start, with this error text.
    static void failInit(const std::string& error);
    // The subsystem starts but joystick 0 cannot be opened.
    static void noJoystick(const std::string& error);
    // The pad's one hat (its cross) held one way, or SDL_HAT_CENTERED.
    static void setHat(Uint8 way);
    // No pad at all: the platform counts none, and none opens.
    static void unplugged();

    // The handle the scripted joystick is opened as.
    static SDL_Joystick* handle();
    // Every joystick call, in order: "InitSubSystem(512)", "EventState(1)",
    // "Open(0)", "NumAxes", "NumButtons", "Close", "NumJoysticks",
    // "QuitSubSystem(512)".
    static const std::vector<std::string>& calls();
    // The handles passed to SDL_JoystickClose.
    static const std::vector<SDL_Joystick*>& closed();
};

#endif
