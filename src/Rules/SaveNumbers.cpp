// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/SaveNumbers.h"

#include <limits>

// Checks the text of a save strictly: decimals, flags parsed through them, and pilot names.
// Results are written only on success.
bool parseUint32(const std::string& token, std::uint32_t& out) {
    if (token.empty()) {
        return false;
    }
    unsigned long long v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + static_cast<unsigned>(c - '0');
        // Tested after each digit, so v is at most 4294967295 before the next multiplication and
        // cannot overflow its 64 bits.
        if (v > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
    }
    out = static_cast<std::uint32_t>(v);
    return true;
}

bool parseFlag(const std::string& token, bool& out) {
    std::uint32_t v = 0;
    if (!parseUint32(token, v) || v > 1) {
        return false;
    }
    out = (v == 1);
    return true;
}

bool isSafePilotName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
