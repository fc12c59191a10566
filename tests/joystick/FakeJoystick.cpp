// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeJoystick.h"

#include <cstdint>

namespace {

// Plays the joystick side of SDL for the tests: the FakeJoystick setters script a pad, and the
// fakeJoy functions answer from that script and log calls and closed handles. Both sides share the
// one State that state() returns, which outlives a single test, so reset() comes first, then the
// setters, then the code under test. The pad is known by its address: axis, button and hat reads
// given another pointer answer -1 or 0.
struct State {
    bool initFails = false;
    bool opens = true;
    bool present = true;
    Uint8 hat = SDL_HAT_CENTERED;
    int axes = 2;
    int buttons = 4;
    std::string error;
    std::vector<std::string> calls;
    std::vector<SDL_Joystick*> closed;
};

State& state() {
    static State s;
    return s;
}

// Never dereferenced by the game: only its address serves as the handle.
int joystickToken = 0;

SDL_Joystick* asJoystick(void* p) {
    return static_cast<SDL_Joystick*>(p);
}

} // namespace

void FakeJoystick::reset() {
    // Assigning a fresh State also empties the log and the closed list, so references taken
    // earlier from calls() and closed() then show empty vectors.
    state() = State();
}

void FakeJoystick::setLayout(int axes, int buttons) {
    state().axes = axes;
    state().buttons = buttons;
}

void FakeJoystick::failInit(const std::string& error) {
    state().initFails = true;
    state().error = error;
}

void FakeJoystick::noJoystick(const std::string& error) {
    state().opens = false;
    state().error = error;
}

void FakeJoystick::setHat(Uint8 way) {
    state().hat = way;
}

// Unlike noJoystick(), which leaves the count at 1, this brings the count to 0 and keeps the error
// text as it was.
void FakeJoystick::unplugged() {
    state().present = false;
    state().opens = false;
}

SDL_Joystick* FakeJoystick::handle() {
    return asJoystick(&joystickToken);
}
const std::vector<std::string>& FakeJoystick::calls() {
    return state().calls;
}
const std::vector<SDL_Joystick*>& FakeJoystick::closed() {
    return state().closed;
}

int fakeJoyInitSubSystem(std::uint32_t flags) {
    state().calls.push_back("InitSubSystem(" + std::to_string(flags) + ")");
    return state().initFails ? -1 : 0;
}

int fakeJoyEventState(int eventState) {
    state().calls.push_back("EventState(" + std::to_string(eventState) + ")");
    return eventState;
}

void* fakeJoyOpen(int index) {
    state().calls.push_back("Open(" + std::to_string(index) + ")");
    return (state().opens && index == 0) ? FakeJoystick::handle() : nullptr;
}

int fakeJoyNumAxes(void* joystick) {
    state().calls.push_back("NumAxes");
    return asJoystick(joystick) == FakeJoystick::handle() ? state().axes : -1;
}

int fakeJoyNumButtons(void* joystick) {
    state().calls.push_back("NumButtons");
    return asJoystick(joystick) == FakeJoystick::handle() ? state().buttons : -1;
}

void fakeJoyClose(void* joystick) {
    state().calls.push_back("Close");
    state().closed.push_back(asJoystick(joystick));
}

char* fakeJoyGetError() {
    // Points into the shared text, so the pointer holds only until a reset or a setter replaces
    // that text.
    return state().error.data();
}

int fakeJoyNumHats(void* joystick) {
    return asJoystick(joystick) == FakeJoystick::handle() ? 1 : 0;
}

// Hat reads leave no entry in the log, so the call lists that tests compare do not depend on how
// often the hat is polled.
std::uint8_t fakeJoyGetHat(void* joystick, int hat) {
    return asJoystick(joystick) == FakeJoystick::handle() && hat == 0 ? state().hat : 0;
}

int fakeJoyNumJoysticks() {
    state().calls.push_back("NumJoysticks");
    return state().present ? 1 : 0;
}

void fakeJoyQuitSubSystem(std::uint32_t flags) {
    state().calls.push_back("QuitSubSystem(" + std::to_string(flags) + ")");
}
