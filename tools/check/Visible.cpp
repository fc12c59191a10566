// SPDX-License-Identifier: GPL-3.0-or-later
#include "Visible.h"

#include <cstddef>
#include <cstdio>

namespace {

// The code points that show as nothing, or as a blank, on a terminal.
bool isInvisible(unsigned long code) {
    return (code >= 0x80 && code <= 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           code == 0x2028 || code == 0x2029 || (code >= 0x2060 && code <= 0x2064) || code == 0xFEFF;
}

std::string hexByte(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(c));
    return text;
}

std::string codePoint(unsigned long code) {
    char text[16];
    // Pads to four digits, so 0xA0 becomes U+00A0.
    std::snprintf(text, sizeof text, "U+%04lX", code);
    return text;
}

// The length of the UTF-8 sequence at i and its code point; 0 when the bytes
// there are no well-formed sequence.
std::size_t utf8At(const std::string& text, std::size_t i, unsigned long& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes; a lower result is an overlong form. E0
    // 80 AF decodes to 0x2F, below 0x800, and is refused.
    unsigned long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; returning here keeps the loop below
    // from reading past it.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each following byte adds six bits: EF BB BF goes from 0xF to 0x3FB to 0xFEFF.
        code = (code << 6u) | (next & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return (code < least || code > 0x10FFFF || surrogate) ? 0 : length;
}

} // namespace

std::string visible(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for c <
        // 0x20, so the tests run on the unsigned value.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\t' || c == '\n') {
            shown += c == '\r' ? "\\r" : c == '\t' ? "\\t" : "\\n";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            shown += hexByte(c);
            ++i;
        } else if (c < 0x80) {
            shown += static_cast<char>(c);
            ++i;
        } else {
            unsigned long code = 0;
            const std::size_t length = utf8At(text, i, code);
            if (length == 0) {
                // Only one byte is consumed, so a valid character right after a bad byte is still
                // read: C3 41 shows as \xC3A.
                shown += hexByte(c);
                ++i;
            } else {
                shown += isInvisible(code) ? codePoint(code) : text.substr(i, length);
                i += length;
            }
        }
    }
    return shown;
}
