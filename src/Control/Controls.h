// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_CONTROLS_H
#define KORVATH_CONTROL_CONTROLS_H

// The input read as actions: after each poll of the input object, the
// controls read it through the binding table into one frame of actions,
// pointer and window requests, and the hangar and the mission ask that frame
// whether an action is held or was pressed. A recorded frame may stand in
// for the live one, so that a recorded mission plays again exactly.

#include "Control/Action.h"
#include "Control/ActionFrame.h"

#include <SDL.h>

#include <bitset>

class Bindings;
class Input;
class InputAndJoy;
struct Binding;

class Controls {
public:
    Controls(const Input& input, const Bindings& bindings);

    // Reads this input from now on: the pad's, which also answers for the
    // keyboard and the mouse, or back to the plain one (nullptr).
    void usePad(const InputAndJoy* pad);
    const InputAndJoy* pad() const { return m_pad; }

    // The vertical axis of the pad's left stick steers the ship.
    static constexpr Uint8 kSteerAxis = 1;
    // Pixels a frame at full deflection, as a brisk move of the mouse.
    static constexpr int kSteerSpeed = 14;
    // The pad's dead zone, as the joystick input keeps it.
    static constexpr int kDeadZone = 3600;
    // The steering of a stick's position: none inside the dead zone, then in
    // proportion to the deflection past it.
    static int steering(int axis);
    // The steering keys held (steer up, steer down) move the ship at the
    // stick's full speed, both together not at all. Off until turned on:
    // the game's own mission is steered by the mouse alone.
    void steerWithKeys(bool on) { m_keySteering = on; }
    static int keySteering(bool up, bool down);

    // Reads the input as it stands after its poll.
    void read();
    // Takes a recorded frame in place of the input's.
    void take(const ActionFrame& frame) { m_frame = frame; }
    const ActionFrame& frame() const { return m_frame; }

    // One of the action's keys, buttons or pad controls is down.
    bool held(Action action) const { return m_frame.held[actionIndex(action)]; }
    // One of its keys or buttons went down during the last poll.
    bool pressed(Action action) const { return m_frame.pressed[actionIndex(action)]; }
    int pointerX() const { return m_frame.x; }
    int pointerY() const { return m_frame.y; }
    int pointerYRel() const { return m_frame.yRel; }
    bool closeAsked() const { return m_frame.close; }
    bool focusLost() const { return m_frame.focusLost; }
    bool altHeld() const { return m_frame.alt; }

    // The input underneath, for the screens that read typed keys.
    const Input& input() const { return *m_input; }
    const Bindings& bindings() const { return m_bindings; }

private:
    bool liveHeld(Action action) const;
    bool livePressed(Action action) const;
    bool bindingHeld(const Binding& binding) const;
    bool bindingPressed(const Binding& binding) const;
    bool padHeld(Action action) const;
    bool hatHeld(int way) const;

    const Input& m_plain;
    const Input* m_input;
    const Bindings& m_bindings;
    const InputAndJoy* m_pad;
    bool m_keySteering = false;
    ActionFrame m_frame;
    // Pad controls have no list of presses: a press is a control found held
    // that was not at the read before.
    std::bitset<kActionCount> m_padHeld;
};

#endif
