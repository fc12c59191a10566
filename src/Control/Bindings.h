// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_BINDINGS_H
#define KORVATH_CONTROL_BINDINGS_H

// The binding table: for every action, the keys, mouse buttons and pad
// controls that give it. Its defaults are the game's own controls.

#include "Control/Action.h"
#include "Control/Binding.h"

#include <array>
#include <vector>

class Bindings {
public:
    // The game's controls: the mouse buttons and letter keys of the weapons,
    // Space for all of them, Escape, Return and the hangar's arrows and letters.
    static Bindings defaults();

    const std::vector<Binding>& of(Action action) const;
    // Adds a binding to an action (nothing when it is already there).
    void bind(Action action, const Binding& binding);
    // Forgets every binding of an action.
    void clear(Action action);

private:
    std::array<std::vector<Binding>, kActionCount> m_table;
};

#endif
