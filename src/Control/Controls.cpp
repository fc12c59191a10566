#include "Control/Controls.h"

#include "Control/Bindings.h"
#include "Control/Input.h"
#include "Control/InputAndJoy.h"

#include <algorithm>

Controls::Controls(const Input& input, const Bindings& bindings)
    : m_input(input), m_bindings(bindings), m_pad(nullptr) {}

bool Controls::held(Action action) const {
    const std::vector<Binding>& list = m_bindings.of(action);
    return std::any_of(list.begin(), list.end(),
                       [this](const Binding& binding) { return bindingHeld(binding); });
}

bool Controls::pressed(Action action) const {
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
