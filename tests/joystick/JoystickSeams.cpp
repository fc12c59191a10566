// SPDX-License-Identifier: GPL-3.0-or-later
// The joystick calls of the game's code, defined in the scripted-joystick test
// program. Like the other platform seams, this file includes no SDL header (whose
// declarations carry default visibility) and its definitions are hidden, so
// only the game's own calls reach the scripted joystick.

#include <cstdint>

int fakeJoyInitSubSystem(std::uint32_t flags);
int fakeJoyEventState(int state);
void* fakeJoyOpen(int index);
int fakeJoyNumAxes(void* joystick);
int fakeJoyNumButtons(void* joystick);
void fakeJoyClose(void* joystick);
char* fakeJoyGetError();
int fakeJoyNumJoysticks();
int fakeJoyNumHats(void* joystick);
std::uint8_t fakeJoyGetHat(void* joystick, int hat);
void fakeJoyQuitSubSystem(std::uint32_t flags);

#define KORVATH_JOY_SEAM extern "C" __attribute__((visibility("hidden")))

KORVATH_JOY_SEAM int SDL_InitSubSystem(std::uint32_t flags) {
    return fakeJoyInitSubSystem(flags);
}
KORVATH_JOY_SEAM int SDL_JoystickEventState(int state) {
    return fakeJoyEventState(state);
}
KORVATH_JOY_SEAM void* SDL_JoystickOpen(int index) {
    return fakeJoyOpen(index);
}
KORVATH_JOY_SEAM int SDL_JoystickNumAxes(void* joystick) {
    return fakeJoyNumAxes(joystick);
}
KORVATH_JOY_SEAM int SDL_JoystickNumButtons(void* joystick) {
    return fakeJoyNumButtons(joystick);
}
KORVATH_JOY_SEAM void SDL_JoystickClose(void* joystick) {
    fakeJoyClose(joystick);
}
KORVATH_JOY_SEAM char* SDL_GetError(void) {
    return fakeJoyGetError();
}
KORVATH_JOY_SEAM int SDL_JoystickNumHats(void* joystick) {
    return fakeJoyNumHats(joystick);
}
KORVATH_JOY_SEAM std::uint8_t SDL_JoystickGetHat(void* joystick, int hat) {
    return fakeJoyGetHat(joystick, hat);
}
KORVATH_JOY_SEAM int SDL_NumJoysticks(void) {
    return fakeJoyNumJoysticks();
}
KORVATH_JOY_SEAM void SDL_QuitSubSystem(std::uint32_t flags) {
    fakeJoyQuitSubSystem(flags);
}
