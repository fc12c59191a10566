#ifndef KORVATH_CONTROL_CONTROLS_H
#define KORVATH_CONTROL_CONTROLS_H

// The input read as actions: after each poll of the input object, the
// controls read it through the binding table into one frame of actions,
// pointer and window requests, and the hangar and the mission ask that frame
// whether an action is held or was pressed. A recorded frame may stand in
// for the live one, so that a recorded mission plays again exactly.

#include "Control/Action.h"
#include "Control/ActionFrame.h"

class Bindings;
class Input;
class InputAndJoy;
struct Binding;

class Controls {
public:
    Controls(const Input& input, const Bindings& bindings);

    // Reads the pad's buttons and axes too (nullptr: keyboard and mouse only).
    void usePad(const InputAndJoy* pad) { m_pad = pad; }
    const InputAndJoy* pad() const { return m_pad; }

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
    const Input& input() const { return m_input; }
    const Bindings& bindings() const { return m_bindings; }

private:
    bool liveHeld(Action action) const;
    bool livePressed(Action action) const;
    bool bindingHeld(const Binding& binding) const;
    bool bindingPressed(const Binding& binding) const;

    const Input& m_input;
    const Bindings& m_bindings;
    const InputAndJoy* m_pad;
    ActionFrame m_frame;
};

#endif
