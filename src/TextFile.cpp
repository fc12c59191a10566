/*
 * Reads a file into lines split at line feeds, with optional limits on line length and line count.
 * readLines is the same reader with both limits out of reach. A file that cannot be opened gives
 * no lines and still returns true: false means only that a limit was passed, with the lines read
 * before it left in the list.
 */
#include "TextFile.h"

#include <fstream>
#include <limits>

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();
    readLinesWithin(path, unbounded, unbounded, lines);
    return lines;
}

bool readLinesWithin(const std::string& path, std::size_t maxLength, std::size_t maxLines,
                     std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream flux(path, std::ios::binary);
    if (!flux) {
        return true;
    }
    std::streambuf* bytes = flux.rdbuf();
    std::string line;
    bool lineOpen = false;
    for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
        if (c == '\n') {
            if (lines.size() == maxLines) {
                return false;
            }
            lines.push_back(line);
            line.clear();
            lineOpen = false;
            continue;
        }
        // Tested before the byte is added, so a line of exactly maxLength bytes passes; a carriage
        // return counts as one.
        if (line.size() == maxLength) {
            return false;
        }
        line += static_cast<char>(c);
        lineOpen = true;
    }
    // A last line without its line feed still counts.
    if (lineOpen) {
        if (lines.size() == maxLines) {
            return false;
        }
        lines.push_back(line);
    }
    return true;
}
