#ifndef KORVATH_CONTROL_CONTROLS_H
#define KORVATH_CONTROL_CONTROLS_H

// The input read as actions: whether an action is held, or was pressed during
// the last poll, through the binding table. The input object underneath is
// polled by the game as always; this only reads it.

#include "Control/Action.h"

class Bindings;
class Input;
class InputAndJoy;
struct Binding;

class Controls {
public:
    Controls(const Input& input, const Bindings& bindings);

    // Reads the pad's buttons and axes too (nullptr: keyboard and mouse only).
    void usePad(const InputAndJoy* pad) { m_pad = pad; }

    // One of the action's keys, buttons or pad controls is down.
    bool held(Action action) const;
    // One of its keys or buttons went down during the last poll.
    bool pressed(Action action) const;
    // The input underneath, for the screens that read typed keys.
    const Input& input() const { return m_input; }
    const Bindings& bindings() const { return m_bindings; }

private:
    bool bindingHeld(const Binding& binding) const;
    bool bindingPressed(const Binding& binding) const;

    const Input& m_input;
    const Bindings& m_bindings;
    const InputAndJoy* m_pad;
};

#endif
