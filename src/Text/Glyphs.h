// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TEXT_GLYPHS_H
#define KORVATH_TEXT_GLYPHS_H

// The game's 8-pixel font is the PC's code page 437: one byte a glyph, with
// é è ê à â ç ô û ù ï î among its 256. The catalogs are UTF-8; a text is
// turned into those glyph codes where it is drawn, once a language is
// chosen (the game's own texts are drawn byte for byte as they always were).

#include <cstddef>
#include <string>

// The code page 437 glyph of a Unicode character; 0 when the font has none.
unsigned char cp437Glyph(char32_t character);

// The UTF-8 text as glyph codes: ASCII as it is, the letters the font has
// as their glyph, other accented capitals as the bare letter, œ as "oe",
// anything else
// (or bytes that are not UTF-8) as '?'.
std::string toCp437(const std::string& utf8);

// What to hand to the font: toCp437 while a language is chosen, else the
// text unchanged.
std::string glyphsOf(const std::string& text);

// How many characters wide the text is drawn: the length of glyphsOf.
std::size_t drawnWidth(const std::string& text);

#endif
