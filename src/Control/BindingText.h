// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_BINDINGTEXT_H
#define KORVATH_CONTROL_BINDINGTEXT_H

// Bindings as the player writes them in the settings file and reads them on
// the help screen: "key a", "key left shift", "mouse 1", "pad button 0",
// "pad axis 2+" (an axis pushed one way), several joined by commas. Key names
// are the platform's own (SDL's on the desktop), read once the video has started.

#include "Control/Binding.h"

#include <string>
#include <vector>

namespace BindingText {
// The pad numbers a binding may name.
constexpr int kMaxPadButton = 31;
constexpr int kMaxPadAxis = 15;
constexpr int kMaxMouseButton = 7;

// The bindings of a list; false, with why, at the first one that is not one.
// An empty list binds nothing.
bool parse(const std::string& text, std::vector<Binding>& bindings, std::string& why);
std::string format(const Binding& binding);
std::string format(const std::vector<Binding>& bindings);
} // namespace BindingText

#endif
