// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/BindingText.h"

#include "Platform/Platform.h"
#include "Text/Tr.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

// What the player wrote, as a message may show it: invisible bytes escaped.
std::string shown(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        // Unsigned first, since a negative char would index before the digits. A tab comes out as
        // \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Strips spaces and tabs only; a carriage return stays in the text.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t");
    // For "  key a " first is 2 and last is 6, so five characters are kept.
    return text.substr(first, last - first + 1);
}

// The cast matters because std::tolower is undefined for negative values other than EOF.
std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A whole decimal number from 0 to max.
bool number(const std::string& text, int max, int& value) {
    // Three digits at most keep std::atoi far from overflow, whatever the length of the text; a
    // sign fails the digit test below.
    if (text.empty() || text.size() > 3) {
        return false;
    }
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    value = std::atoi(text.c_str());
    // value is written even when it is past max, so a caller uses it only on true.
    return value <= max;
}

// Compares the name with that of each key symbol in turn, and the lowest symbol wins when two
// share a name. The name must already be in lower case, as only the platform's side is lowered
// here. "unknown key" is refused because SDL gives that name to symbols it has no name for.
bool keyByName(const std::string& name, int& key) {
    for (int k = SDLK_UNKNOWN; k < SDLK_LAST; ++k) {
        const char* known = Platform::keyName(k);
        if (known != nullptr && lower(known) == name && name != "unknown key") {
            key = k;
            return true;
        }
    }
    return false;
}

// One table serves both directions, name to way for parsing and way to name for writing, so the
// two cannot drift apart.
struct HatWay {
    const char* name;
    int way;
};
constexpr HatWay kHatWays[] = {
    {"up", SDL_HAT_UP}, {"right", SDL_HAT_RIGHT}, {"down", SDL_HAT_DOWN}, {"left", SDL_HAT_LEFT}};

// 0 can stand for no match because SDL's four hat ways are nonzero bits.
int hatWay(const std::string& name) {
    const auto found = std::find_if(std::begin(kHatWays), std::end(kHatWays),
                                    [&name](const HatWay& hat) { return name == hat.name; });
    return found != std::end(kHatWays) ? found->way : 0;
}

// Matches a single way only; a diagonal, being two bits together, gives "?".
const char* hatName(int way) {
    const auto found = std::find_if(std::begin(kHatWays), std::end(kHatWays),
                                    [way](const HatWay& hat) { return way == hat.way; });
    return found != std::end(kHatWays) ? found->name : "?";
}

// Reads one item of the list by its prefix, after trimming and lowering it, so "  Key A" reads as
// "key a". On failure binding may be partly filled, and parse throws it away.
bool parseOne(const std::string& text, Binding& binding, std::string& why) {
    const std::string item = lower(trimmed(text));
    // rfind from position 0 is a test for a prefix. An item of just "key " has lost its space to
    // the trimming, so it matches no prefix and gets the last message.
    if (item.rfind("key ", 0) == 0) {
        const std::string name = trimmed(item.substr(4));
        binding.device = Device::Key;
        if (!keyByName(name, binding.code)) {
            why = trf("unknown key \"%1\"", {shown(name)});
            return false;
        }
        return true;
    }
    if (item.rfind("mouse ", 0) == 0) {
        binding.device = Device::MouseButton;
        // Mouse buttons count from 1, but number accepts 0, hence the separate test. Pad buttons
        // and axes do start at 0.
        if (!number(trimmed(item.substr(6)), BindingText::kMaxMouseButton, binding.code) ||
            binding.code == 0) {
            why = trf("no mouse button \"%1\" (1 to 7)", {shown(trimmed(item.substr(6)))});
            return false;
        }
        return true;
    }
    if (item.rfind("pad button ", 0) == 0) {
        binding.device = Device::PadButton;
        if (!number(trimmed(item.substr(11)), BindingText::kMaxPadButton, binding.code)) {
            why = trf("no pad button \"%1\" (0 to 31)", {shown(trimmed(item.substr(11)))});
            return false;
        }
        return true;
    }
    if (item.rfind("pad hat ", 0) == 0) {
        const std::string way = trimmed(item.substr(8));
        binding.device = Device::PadHat;
        binding.code = hatWay(way);
        if (binding.code == 0) {
            why = trf("no pad hat way \"%1\" (up, down, left or right)", {shown(way)});
            return false;
        }
        return true;
    }
    if (item.rfind("pad axis ", 0) == 0) {
        std::string axis = trimmed(item.substr(9));
        // The sign is the last character: "pad axis 2+" leaves "2+", which gives direction 1 and,
        // once the sign is taken off, axis 2. An empty text has no last character to read, so it
        // gets a NUL and fails as unsigned.
        const char way = axis.empty() ? '\0' : axis.back();
        binding.device = Device::PadAxis;
        binding.direction = way == '+' ? 1 : (way == '-' ? -1 : 0);
        if (binding.direction != 0) {
            axis.pop_back();
        }
        // The rest is not trimmed again after the sign goes, so "2 +" is refused for its space.
        if (binding.direction == 0 || !number(axis, BindingText::kMaxPadAxis, binding.code)) {
            why =
                trf("no pad axis \"%1\" (0 to 15, then + or -)", {shown(trimmed(item.substr(9)))});
            return false;
        }
        return true;
    }
    why = trf("\"%1\" is no key, mouse button or pad control", {shown(item)});
    return false;
}

} // namespace

// All or nothing: one bad item empties the list, even if the items before it were good. why is
// written only on failure.
bool BindingText::parse(const std::string& text, std::vector<Binding>& bindings, std::string& why) {
    bindings.clear();
    if (trimmed(text).empty()) {
        return true;
    }
    std::stringstream items(text);
    std::string item;
    // std::getline gives no item after a final comma, so "key a," is one binding, but "key a,,key
    // b" has an empty item in the middle and is refused.
    while (std::getline(items, item, ',')) {
        Binding binding;
        if (!parseOne(item, binding, why)) {
            bindings.clear();
            return false;
        }
        bindings.push_back(binding);
    }
    return true;
}

std::string BindingText::format(const Binding& binding) {
    switch (binding.device) {
    case Device::Key: {
        // A null name is shown as "?", since building a string from a null pointer is undefined.
        const char* name = Platform::keyName(binding.code);
        return std::string("key ") + (name != nullptr ? name : "?");
    }
    case Device::MouseButton:
        return "mouse " + std::to_string(binding.code);
    case Device::PadButton:
        return "pad button " + std::to_string(binding.code);
    case Device::PadAxis:
        return "pad axis " + std::to_string(binding.code) + (binding.direction > 0 ? "+" : "-");
    case Device::PadHat:
        return std::string("pad hat ") + hatName(binding.code);
    }
    // Reached only by a device value outside the enumeration, as each case above returns.
    return std::string();
}

std::string BindingText::format(const std::vector<Binding>& bindings) {
    std::string text;
    for (const Binding& binding : bindings) {
        // The separator goes in only once there is text before it. An empty list gives an empty
        // string, which parse reads back as no bindings.
        text += (text.empty() ? "" : ", ") + format(binding);
    }
    return text;
}
