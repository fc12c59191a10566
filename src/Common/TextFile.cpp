// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/TextFile.h"

#include "Common/RegularFile.h"

#include <limits>

namespace {

constexpr std::size_t kChunkSize = 4096;

} // namespace

bool namesOneFile(const std::string& path) {
    return path.find('\0') == std::string::npos;
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();
    readLinesWithin(path, unbounded, unbounded, lines);
    return lines;
}

// Read in chunks from a regular file only: a FIFO, a device or a folder
// reads as an empty file, at once.
bool readLinesWithin(const std::string& path, std::size_t maxLength, std::size_t maxLines,
                     std::vector<std::string>& lines) {
    lines.clear();
    RegularFile file(path);
    if (!file.isOpen()) {
        return true;
    }
    std::string line;
    bool lineOpen = false;
    char chunk[kChunkSize];
    for (;;) {
        const std::size_t got = file.read(chunk, kChunkSize);
        if (got == 0) {
            break;
        }
        for (std::size_t k = 0; k < got; ++k) {
            const char c = chunk[k];
            if (c == '\n') {
                if (lines.size() == maxLines) {
                    return false;
                }
                lines.push_back(line);
                line.clear();
                lineOpen = false;
                continue;
            }
            if (line.size() == maxLength) {
                return false;
            }
            line += c;
            lineOpen = true;
        }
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
