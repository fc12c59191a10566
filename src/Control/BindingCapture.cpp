// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/BindingCapture.h"

#include "Control/Input.h"
#include "Control/InputAndJoy.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace {

// Finds the control that goes down between two looks at the input, so that it can be bound. Keys
// and mouse buttons come from the input's own lists of presses, while the pad is compared with a
// snapshot of how it stood at the look before. start takes the first snapshot; poll compares
// against it through padPress, then takes the next, so start has to come first. An axis counts
// strictly past kAxisPress: 16384 gives 0, 16385 gives 1.
int axisWay(int value) {
    if (value > BindingCapture::kAxisPress) {
        return 1;
    }
    return value < -BindingCapture::kAxisPress ? -1 : 0;
}

// The first hat's ways as bits, 0 for a pad without one.
int hatWays(const InputAndJoy& pad) {
    SDL_Joystick* stick = pad.getManette();
    if (stick == nullptr || SDL_JoystickNumHats(stick) <= 0) {
        return 0;
    }
    return SDL_JoystickGetHat(stick, 0);
}

// The order settles a diagonal: with up and right new in the same poll, up is taken.
constexpr int kHatWays[] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};

} // namespace

void BindingCapture::start(const InputAndJoy* pad) {
    remember(pad);
}

// A null pad leaves the snapshot empty, so whatever is held on a pad that appears later counts as
// newly pressed.
void BindingCapture::remember(const InputAndJoy* pad) {
    m_buttons.clear();
    m_axes.clear();
    m_hat = 0;
    if (pad == nullptr) {
        return;
    }
    for (int button = 0; button < pad->getNbBoutons(); ++button) {
        m_buttons.push_back(pad->getBoutonPad(static_cast<Uint8>(button)));
    }
    for (int axis = 0; axis < pad->getNbAxes(); ++axis) {
        m_axes.push_back(axisWay(pad->getAxeValue(static_cast<Uint8>(axis))));
    }
    m_hat = hatWays(*pad);
}

std::optional<Binding> BindingCapture::poll(const Input& input, const InputAndJoy* pad) {
    std::optional<Binding> pressed;
    const std::vector<int>& keys = input.keysPressed();
    // Codes outside the key symbols, SDLK_UNKNOWN included, are passed over, as they could not be
    // bound as keys.
    const auto key = std::find_if(keys.begin(), keys.end(),
                                  [](int code) { return code > SDLK_UNKNOWN && code < SDLK_LAST; });
    if (key != keys.end()) {
        pressed = keyBinding(*key);
    }
    if (!pressed && !input.mouseButtonsPressed().empty()) {
        pressed = mouseBinding(input.mouseButtonsPressed().front());
    }
    if (!pressed) {
        pressed = padPress(pad);
    }
    // Taken even when a key or the mouse won, or a pad control pressed in the same poll would be
    // reported at the next one.
    remember(pad);
    return pressed;
}

std::optional<Binding> BindingCapture::padPress(const InputAndJoy* pad) const {
    if (pad == nullptr) {
        return std::nullopt;
    }
    for (int button = 0; button < pad->getNbBoutons(); ++button) {
        const bool before = static_cast<std::size_t>(button) < m_buttons.size() &&
                            m_buttons[static_cast<std::size_t>(button)];
        if (!before && pad->getBoutonPad(static_cast<Uint8>(button))) {
            return padButtonBinding(button);
        }
    }
    for (int axis = 0; axis < pad->getNbAxes(); ++axis) {
        const int way = axisWay(pad->getAxeValue(static_cast<Uint8>(axis)));
        const int before = static_cast<std::size_t>(axis) < m_axes.size()
                               ? m_axes[static_cast<std::size_t>(axis)]
                               : 0;
        // A swing straight from -1 to +1 is a new press, but an axis already at -1 in the snapshot
        // is not.
        if (way != 0 && way != before) {
            return padAxisBinding(axis, way);
        }
    }
    const int hat = hatWays(*pad);
    const int* end = std::end(kHatWays);
    // Keeps the ways set now and clear before: from up to up and right, only right is new.
    const int* way = std::find_if(std::begin(kHatWays), end, [this, hat](int bit) {
        return (hat & bit) != 0 && (m_hat & bit) == 0;
    });
    if (way != end) {
        return padHatBinding(*way);
    }
    return std::nullopt;
}
