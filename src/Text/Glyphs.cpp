// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text/Glyphs.h"

#include "Text/Language.h"

#include <algorithm>
#include <array>

namespace {

struct GlyphOf {
    char32_t character;
    unsigned char glyph;
};

// The Latin letters and signs of code page 437 above ASCII.
constexpr std::array<GlyphOf, 42> kGlyphs = {{
    {U'Ç', 0x80}, {U'ü', 0x81}, {U'é', 0x82}, {U'â', 0x83}, {U'ä', 0x84}, {U'à', 0x85},
    {U'å', 0x86}, {U'ç', 0x87}, {U'ê', 0x88}, {U'ë', 0x89}, {U'è', 0x8A}, {U'ï', 0x8B},
    {U'î', 0x8C}, {U'ì', 0x8D}, {U'Ä', 0x8E}, {U'Å', 0x8F}, {U'É', 0x90}, {U'æ', 0x91},
    {U'Æ', 0x92}, {U'ô', 0x93}, {U'ö', 0x94}, {U'ò', 0x95}, {U'û', 0x96}, {U'ù', 0x97},
    {U'ÿ', 0x98}, {U'Ö', 0x99}, {U'Ü', 0x9A}, {U'¢', 0x9B}, {U'£', 0x9C}, {U'¥', 0x9D},
    {U'á', 0xA0}, {U'í', 0xA1}, {U'ó', 0xA2}, {U'ú', 0xA3}, {U'ñ', 0xA4}, {U'Ñ', 0xA5},
    {U'¿', 0xA8}, {U'¡', 0xAD}, {U'«', 0xAE}, {U'»', 0xAF}, {U'ß', 0xE1}, {U'°', 0xF8},
}};

// Capitals the font lacks, drawn as their bare letter (French drops the
// accent on capitals as often as not), and the typographic marks as ASCII.
constexpr std::array<GlyphOf, 16> kBareLetters = {{
    {U'À', 'A'},
    {U'Â', 'A'},
    {U'È', 'E'},
    {U'Ê', 'E'},
    {U'Ë', 'E'},
    {U'Î', 'I'},
    {U'Ï', 'I'},
    {U'Ô', 'O'},
    {U'Ù', 'U'},
    {U'Û', 'U'},
    {U'Ÿ', 'Y'},
    {U'’', '\''},
    {U'‘', '\''},
    {U'\u00A0', ' '}, // no-break space, before French ":" "!" "?"
    {U'\u202F', ' '}, // narrow no-break space
    {U'…', '.'},
}};

// The next character of the UTF-8 text from at, which moves past it; a byte
// that does not start a well-formed character reads as U+FFFD.
char32_t nextCharacter(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return U'\uFFFD';
    }
    for (int k = 0; k < extra; ++k) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

// The entry of the character among first to last, or null.
const GlyphOf* findGlyph(const GlyphOf* first, const GlyphOf* last, char32_t character) {
    const GlyphOf* found = std::find_if(
        first, last, [character](const GlyphOf& entry) { return entry.character == character; });
    return found != last ? found : nullptr;
}

// What stands for a character the font has no glyph of.
std::string standIn(char32_t character) {
    // The ligatures the font lacks, written out.
    if (character == U'œ' || character == U'Œ') {
        return character == U'œ' ? "oe" : "OE";
    }
    if (const GlyphOf* bare =
            findGlyph(kBareLetters.data(), kBareLetters.data() + kBareLetters.size(), character)) {
        return std::string(1, static_cast<char>(bare->glyph));
    }
    return "?";
}

} // namespace

unsigned char cp437Glyph(char32_t character) {
    const GlyphOf* entry = findGlyph(kGlyphs.data(), kGlyphs.data() + kGlyphs.size(), character);
    return entry != nullptr ? entry->glyph : 0;
}

std::string toCp437(const std::string& utf8) {
    std::string glyphs;
    glyphs.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t character = nextCharacter(utf8, at);
        if (character < 0x80) {
            glyphs += static_cast<char>(character);
            continue;
        }
        if (const unsigned char glyph = cp437Glyph(character)) {
            glyphs += static_cast<char>(glyph);
            continue;
        }
        glyphs += standIn(character);
    }
    return glyphs;
}

std::string glyphsOf(const std::string& text) {
    return Language::chosen() ? toCp437(text) : text;
}

std::size_t drawnWidth(const std::string& text) {
    return glyphsOf(text).size();
}
