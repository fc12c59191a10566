// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_ODDBYTES_H
#define KORVATH_CHECK_ODDBYTES_H

// The bytes of a line that the game keeps as characters of their own but
// that a modder rarely means: carriage returns (a file saved with DOS line
// endings), tabs, other control bytes and non-ASCII bytes (UTF-8 letters).
// On screen the 8-pixel font draws each of them as one glyph; in a shape file
// each becomes an armoured cell.

#include <array>
#include <cstddef>
#include <string>

enum class OddByte { CarriageReturn, Tab, Control, NonAscii };
constexpr std::size_t kOddByteKinds = 4;

// The first odd byte of each kind in a line.
struct OddByteScan {
    // 1-based column of the first byte of the kind, 0 when the line has none.
    std::array<std::size_t, kOddByteKinds> column{};
    std::array<unsigned char, kOddByteKinds> byte{};

    bool has(OddByte kind) const { return column[static_cast<std::size_t>(kind)] != 0; }
};

OddByteScan scanOddBytes(const std::string& line);
// What a byte of that kind does, for text shown on screen or for a shape.
std::string oddByteMessage(OddByte kind, unsigned char byte, bool inShape);

#endif
