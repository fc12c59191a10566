// SPDX-License-Identifier: GPL-3.0-or-later
#include "OddBytes.h"

#include "Text/Tr.h"

#include <cstdio>

namespace {

// Finds the unusual bytes of a line and words what becomes of them. scanOddBytes passes each byte
// through kindOf and keeps the first of each kind; oddByteMessage describes one such byte, either
// for shown text or for a shape. kindOf tests carriage return and tab before the control range
// that contains them, and for an ordinary byte returns Control as a mere filler, so odd must be
// looked at before the kind.
OddByte kindOf(unsigned char c, bool& odd) {
    odd = true;
    if (c == '\r') {
        return OddByte::CarriageReturn;
    }
    if (c == '\t') {
        return OddByte::Tab;
    }
    if (c < 0x20 || c == 0x7f) {
        return OddByte::Control;
    }
    if (c >= 0x80) {
        return OddByte::NonAscii;
    }
    odd = false;
    return OddByte::Control;
}

// Pads to two digits, so byte 7 reads 0x07; the result is four characters and a terminator, which
// fits the buffer.
std::string hexByte(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(c));
    return text;
}

} // namespace

OddByteScan scanOddBytes(const std::string& line) {
    OddByteScan scan;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        bool odd = false;
        const auto kind = static_cast<std::size_t>(kindOf(c, odd));
        // A column of 0 still means unseen, so later bytes of a kind are ignored: for a, tab, b,
        // tab the Tab column stays 2.
        if (odd && scan.column[kind] == 0) {
            scan.column[kind] = i + 1;
            scan.byte[kind] = c;
        }
    }
    return scan;
}

std::string oddByteMessage(OddByte kind, unsigned char byte, bool inShape) {
    switch (kind) {
    case OddByte::CarriageReturn:
        return tr(inShape ? N_("carriage return: it becomes an armoured cell (save the file with "
                               "Unix line endings)")
                          : N_("carriage return: the game keeps it as a character of the text "
                               "(save the file with Unix line endings)"));
    case OddByte::Tab:
        return tr(inShape ? N_("tab: it becomes one armoured cell, not spaces")
                          : N_("tab: the game keeps it as one character, not as spaces"));
    case OddByte::Control:
        return trf(inShape ? N_("control byte %1: it becomes an armoured cell")
                           : N_("control byte %1: the font draws it as a glyph"),
                   {hexByte(byte)});
    case OddByte::NonAscii:
        return trf(inShape ? N_("non-ASCII byte %1: each byte becomes a cell of its own, drawn as "
                                "a glyph of the 8-pixel font")
                           : N_("non-ASCII byte %1: the 8-pixel font draws each byte as a glyph "
                                "of its own, so a UTF-8 letter shows as wrong characters"),
                   {hexByte(byte)});
    }
    return "";
}
