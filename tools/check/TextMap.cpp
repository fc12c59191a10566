// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMap.h"

#include <algorithm>
#include <locale>
#include <utility>

// Splits the text in one pass into line starts and words, then answers later lookups by binary
// search on those two tables. Both grow in text order, which the searches depend on. Offsets are
// 0-based bytes, while lines and columns count from 1. offsetOf and the word lookups answer a
// position that names nothing with an end value, the text size or the word count.
TextMap::TextMap(std::string text) : m_text(std::move(text)) {
    m_lineStarts.push_back(0);
    std::size_t line = 1;
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i <= m_text.size(); ++i) {
        const bool space = i == m_text.size() || isSpace(m_text[i]);
        // Closing the word before the newline is counted keeps its column relative to its own
        // line. The extra pass at the text's end closes a last word.
        if (inWord && space) {
            m_words.push_back({start, i - start, line, start - m_lineStarts.back() + 1});
            inWord = false;
        } else if (!inWord && !space) {
            start = i;
            inWord = true;
        }
        if (i < m_text.size() && m_text[i] == '\n') {
            m_lineStarts.push_back(i + 1);
            ++line;
        }
    }
}

// The stream that reads the game's files splits words with the ctype of the
// default locale; so does the map.
bool TextMap::isSpace(char c) const {
    static const std::ctype<char>& ctype = std::use_facet<std::ctype<char>>(std::locale());
    return ctype.is(std::ctype_base::space, c);
}

std::vector<std::size_t> TextMap::wordsOfLine(std::size_t line) const {
    std::vector<std::size_t> found;
    const auto first =
        std::lower_bound(m_words.begin(), m_words.end(), line,
                         [](const TextWord& w, std::size_t l) { return w.line < l; });
    for (auto it = first; it != m_words.end() && it->line == line; ++it) {
        found.push_back(static_cast<std::size_t>(it - m_words.begin()));
    }
    return found;
}

std::size_t TextMap::offsetOf(std::size_t line, std::size_t column) const {
    if (line == 0 || line > m_lineStarts.size()) {
        return m_text.size();
    }
    return std::min(m_text.size(), m_lineStarts[line - 1] + (column == 0 ? 0 : column - 1));
}

std::size_t TextMap::lineOf(std::size_t offset) const {
    // The first line start is 0, so the result is at least 1 and columnOf can subtract 1.
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<std::size_t>(after - m_lineStarts.begin());
}

std::size_t TextMap::columnOf(std::size_t offset) const {
    return offset - m_lineStarts[lineOf(offset) - 1] + 1;
}

std::size_t TextMap::wordAt(std::size_t offset) const {
    // In "ab cd", offsets 1 and 2 both give k = 1, but word 0 holds only offset 1.
    const std::size_t k = wordFrom(offset + 1);
    if (k > 0 && m_words[k - 1].offset <= offset &&
        offset < m_words[k - 1].offset + m_words[k - 1].length) {
        return k - 1;
    }
    return m_words.size();
}

std::size_t TextMap::wordFrom(std::size_t offset) const {
    const auto it = std::lower_bound(m_words.begin(), m_words.end(), offset,
                                     [](const TextWord& w, std::size_t o) { return w.offset < o; });
    return static_cast<std::size_t>(it - m_words.begin());
}
