// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_FILEFORM_H
#define KORVATH_CHECK_FILEFORM_H

// How a text file was saved, as far as the game cares: a UTF-8 byte-order
// mark at its start, and lines ending with a carriage return (Windows line
// endings). The game reads both as bytes of the text, so the checker tells
// each once for the file and then reads the lines as their author meant.

#include <cstddef>
#include <string>
#include <vector>

// The three bytes of U+FEFF in UTF-8.
inline constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
inline constexpr std::size_t kByteOrderMarkSize = 3;

struct FileForm {
    bool byteOrderMark = false;
    // Lines whose last byte is a carriage return, and the first of them (1-based).
    std::size_t crlfLines = 0;
    std::size_t firstCrlfLine = 0;
};

bool startsWithByteOrderMark(const std::string& text);
// The form of a file read into lines as the game reads it (readLines).
FileForm formOf(const std::vector<std::string>& lines);
// The lines without the mark and without the carriage returns that end them.
std::vector<std::string> withoutForm(std::vector<std::string> lines);
// "saved with Windows line endings: 95 lines", or "a UTF-8 byte-order mark
// (U+FEFF) starts the file".
std::string crlfInWords(const FileForm& form);
std::string markInWords();

#endif
