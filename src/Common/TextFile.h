// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_COMMON_TEXTFILE_H
#define KORVATH_COMMON_TEXTFILE_H

// Reads the game's plain text files (index, shape and wave files) into lines,
// byte for byte: a line ends at a line feed, which is not part of it, and
// every other byte, a carriage return or a tab included, belongs to the line.

#include <cstddef>
#include <string>
#include <vector>

// False for a path holding a NUL byte: the system would cut it short there
// and open another file than the one named. Such a path names no file.
bool namesOneFile(const std::string& path);

// Every line of the file; a file ending with a line feed yields no empty last
// line. A missing file, or a folder, reads as an empty one.
std::vector<std::string> readLines(const std::string& path);

// The same for a reader that must keep its memory bounded whatever the file
// holds: reads no line past maxLength bytes and no more than maxLines lines.
// False when the file holds a longer line or more lines; the lines read up to
// there are in lines.
bool readLinesWithin(const std::string& path, std::size_t maxLength, std::size_t maxLines,
                     std::vector<std::string>& lines);

#endif
