#include "Control/Controls.h"

#include "Control/Bindings.h"
#include "Control/Input.h"
#include "Control/InputAndJoy.h"

#include <algorithm>

Controls::Controls(const Input& input, const Bindings& bindings)
    : m_input(input), m_bindings(bindings), m_pad(nullptr) {}

void Controls::read() {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const Action action = static_cast<Action>(i);
        m_frame.held[i] = liveHeld(action);
        m_frame.pressed[i] = livePressed(action);
    }
    m_frame.x = m_input.getX();
    m_frame.y = m_input.getY();
    m_frame.xRel = m_input.getXRel();
    m_frame.yRel = m_input.getYRel();
    m_frame.close = m_input.terminer();
    m_frame.focusLost = m_input.focusLost();
    m_frame.alt = m_input.getToucheHeld(SDLK_LALT) || m_input.getToucheHeld(SDLK_RALT);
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

bool Controls::bindingHeld(const Binding& binding) const {
    switch (binding.device) {
    case Device::Key:
        return m_input.getToucheHeld(binding.code);
    case Device::MouseButton:
        return m_input.getBoutonSourisHeld(static_cast<Uint8>(binding.code));
    case Device::PadButton:
        return m_pad != nullptr && m_pad->getBoutonPad(static_cast<Uint8>(binding.code));
    case Device::PadAxis:
        return m_pad != nullptr &&
               m_pad->getAxeValue(static_cast<Uint8>(binding.code)) * binding.direction > 0;
    }
    return false;
}

// Pad controls have no list of what was pressed during the poll: only the
// keyboard and the mouse give presses until the pad play keeps one.
bool Controls::bindingPressed(const Binding& binding) const {
    switch (binding.device) {
    case Device::Key:
        return m_input.getToucheInstant(binding.code);
    case Device::MouseButton:
        return m_input.getBoutonSourisInstant(static_cast<Uint8>(binding.code));
    case Device::PadButton:
    case Device::PadAxis:
        return false;
    }
    return false;
}
