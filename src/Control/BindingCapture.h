// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_BINDINGCAPTURE_H
#define KORVATH_CONTROL_BINDINGCAPTURE_H

// The wait for the control a player presses to rebind an action: the first
// key, mouse button or pad control that goes down after the wait starts.
// What is already held when it starts (the Return that chose the action, a
// pad button) counts only once released and pressed again.

#include "Control/Binding.h"

#include <optional>
#include <vector>

class Input;
class InputAndJoy;

class BindingCapture {
public:
    // How far an axis must be pushed to count as pressed: half its travel.
    static constexpr int kAxisPress = 16384;

    // Starts waiting, from the input as it stands now.
    void start(const InputAndJoy* pad);
    // The control pressed during the last poll, if any; each call reads one
    // poll.
    std::optional<Binding> poll(const Input& input, const InputAndJoy* pad);

private:
    // The pad as it stood at the poll before: buttons held, each axis's way
    // past the press (-1, 0, +1), the first hat's ways.
    void remember(const InputAndJoy* pad);
    std::optional<Binding> padPress(const InputAndJoy* pad) const;

    std::vector<bool> m_buttons;
    std::vector<int> m_axes;
    int m_hat = 0;
};

#endif
