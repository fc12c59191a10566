// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/Controls.h"

#include "Control/Bindings.h"
#include "Control/Input.h"
#include "Control/InputAndJoy.h"

#include <algorithm>

// Gathers keys, mouse and pad into one frame of actions, which held, pressed and the pointer
// getters then answer from until the next read or take. Keys and mouse buttons are asked of the
// current input through the binding table; the pad's controls are read as they stand, and
// m_padHeld, kept from one read to the next, turns them into presses. The input, the bindings and
// the pad are referred to, not copied, so they must outlive this object or, for the pad, its use
// here.
Controls::Controls(const Input& input, const Bindings& bindings)
    : m_plain(input), m_input(&input), m_bindings(bindings), m_pad(nullptr) {}

void Controls::usePad(const InputAndJoy* pad) {
    m_pad = pad;
    m_input = pad != nullptr ? static_cast<const Input*>(pad) : &m_plain;
    // With the memory cleared, a control already held on the new pad counts as pressed at the next
    // read.
    m_padHeld.reset();
}

// Measures from the edge of the dead zone, so motion starts from nothing instead of jumping. At
// 20000 the 16400 past it give 16400 * 14 / 29167, cut to 7; 32767 gives 14 and -32768 gives -14.
int Controls::steering(int axis) {
    const int past =
        axis > kDeadZone ? axis - kDeadZone : (axis < -kDeadZone ? axis + kDeadZone : 0);
    return past * kSteerSpeed / (32767 - kDeadZone);
}

// Down is positive, as in the picture's pixels; both keys give 14 - 14, so 0.
int Controls::keySteering(bool up, bool down) {
    return (down ? kSteerSpeed : 0) - (up ? kSteerSpeed : 0);
}

// The keys' and the stick's steering go into the frame's vertical motion, as
// the mouse's does, so that a recording keeps them with it.
void Controls::read() {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const Action action = static_cast<Action>(i);
        const bool onPad = padHeld(action);
        m_frame.held[i] = liveHeld(action) || onPad;
        // Compares with the read before, so m_padHeld is updated only afterwards. The press
        // belongs to the action, not the control: a second pad control of an action already held
        // on the pad gives no new press.
        m_frame.pressed[i] = livePressed(action) || (onPad && !m_padHeld[i]);
        m_padHeld[i] = onPad;
    }
    const Input& in = *m_input;
    m_frame.x = in.getX();
    m_frame.y = in.getY();
    m_frame.xRel = in.getXRel();
    m_frame.yRel = in.getYRel();
    if (m_pad != nullptr && kSteerAxis < m_pad->getNbAxes()) {
        m_frame.yRel += steering(m_pad->getAxeValue(kSteerAxis));
    }
    if (m_keySteering) {
        // held reads the frame, so this must follow the loop that fills it. Mouse, stick and keys
        // add up without a limit: stick and key both fully down give 28.
        m_frame.yRel += keySteering(held(Action::SteerUp), held(Action::SteerDown));
    }
    m_frame.close = in.terminer();
    m_frame.focusLost = in.focusLost();
    m_frame.alt = in.getToucheHeld(SDLK_LALT) || in.getToucheHeld(SDLK_RALT);
}

bool Controls::liveHeld(Action action) const {
    const std::vector<Binding>& list = m_bindings.of(action);
    return std::any_of(list.begin(), list.end(),
                       [this](const Binding& binding) { return bindingHeld(binding); });
}

bool Controls::livePressed(Action action) const {
    const std::vector<Binding>& list = m_bindings.of(action);
    return std::any_of(list.begin(), list.end(),
                       [this](const Binding& binding) { return bindingPressed(binding); });
}

// A pad's control held. The joystick input writes a line for a button or
// axis its pad does not have, so the pad's own counts are asked first.
bool Controls::padHeld(Action action) const {
    // hatHeld uses m_pad unchecked and relies on this test.
    if (m_pad == nullptr) {
        return false;
    }
    for (const Binding& binding : m_bindings.of(action)) {
        if (binding.device == Device::PadButton && binding.code >= 0 &&
            binding.code < m_pad->getNbBoutons() &&
            m_pad->getBoutonPad(static_cast<Uint8>(binding.code))) {
            return true;
        }
        if (binding.device == Device::PadHat && hatHeld(binding.code)) {
            return true;
        }
        // The product is positive when the axis lies on the bound side: -5000 with direction -1
        // gives 5000. A centred axis gives 0 and is not held.
        if (binding.device == Device::PadAxis && binding.code >= 0 &&
            binding.code < m_pad->getNbAxes() &&
            m_pad->getAxeValue(static_cast<Uint8>(binding.code)) * binding.direction > 0) {
            return true;
        }
    }
    return false;
}

// The cross of many pads comes as the pad's first hat.
bool Controls::hatHeld(int way) const {
    SDL_Joystick* joystick = m_pad->getManette();
    // A bit test, so a diagonal holds both of its ways at once.
    return joystick != nullptr && SDL_JoystickNumHats(joystick) > 0 &&
           (SDL_JoystickGetHat(joystick, 0) & way) != 0;
}

// m_input is the pad's object while a pad is in use, so the same calls serve keyboard and mouse
// with or without one.
bool Controls::bindingHeld(const Binding& binding) const {
    switch (binding.device) {
    case Device::Key:
        return m_input->getToucheHeld(binding.code);
    case Device::MouseButton:
        return m_input->getBoutonSourisHeld(static_cast<Uint8>(binding.code));
    case Device::PadButton:
    case Device::PadAxis:
    case Device::PadHat:
        return false; // read by padHeld
    }
    return false;
}

bool Controls::bindingPressed(const Binding& binding) const {
    switch (binding.device) {
    case Device::Key:
        return m_input->getToucheInstant(binding.code);
    case Device::MouseButton:
        return m_input->getBoutonSourisInstant(static_cast<Uint8>(binding.code));
    case Device::PadButton:
    case Device::PadAxis:
    case Device::PadHat:
        return false; // found by read, from one read to the next
    }
    return false;
}
