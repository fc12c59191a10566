// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_TEXTMAP_H
#define KORVATH_CHECK_TEXTMAP_H

// A text as its author sees it: lines, and the words of each line split on
// whitespace as the game's stream splits them. It turns byte offsets into
// lines and columns and back, so that a reading that goes word by word can
// be told line by line.

#include <cstddef>
#include <string>
#include <vector>

struct TextWord {
    std::size_t offset;
    std::size_t length;
    std::size_t line;   // 1-based
    std::size_t column; // 1-based, in bytes
};

class TextMap {
public:
    explicit TextMap(std::string text);

    const std::string& text() const { return m_text; }
    const std::vector<TextWord>& words() const { return m_words; }
    std::size_t lineCount() const { return m_lineStarts.size(); }
    // The words of the 1-based line, as indices into words().
    std::vector<std::size_t> wordsOfLine(std::size_t line) const;

    std::size_t offsetOf(std::size_t line, std::size_t column) const;
    std::size_t lineOf(std::size_t offset) const;
    std::size_t columnOf(std::size_t offset) const;
    // The index of the word holding the byte at the offset; words().size()
    // when it is whitespace or past the end.
    std::size_t wordAt(std::size_t offset) const;
    // The first word starting at or after the offset; words().size() if none.
    std::size_t wordFrom(std::size_t offset) const;
    bool isSpace(char c) const;

private:
    std::string m_text;
    std::vector<std::size_t> m_lineStarts;
    std::vector<TextWord> m_words;
};

#endif
