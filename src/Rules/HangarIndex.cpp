// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/HangarIndex.h"

#include "Common/Log.h"
#include "Common/RegularFile.h"
#include "Text/Tr.h"

HangarIndex HangarIndex::read() {
    HangarIndex index;
    index.levelDetail = groupLevelEntries(readIndexFile("Levels/index.txt"));
    index.shipNames = readIndexFile("Ships/index.txt");
    index.shipCpu.assign(index.shipNames.size(), 0);
    index.playerNames = readIndexFile("Saves/index.txt");
    return index;
}

// Lines split at each line feed, byte for byte, as the game's text files
// are; a last line without its line feed still counts.
std::vector<std::string> HangarIndex::readIndexFile(const std::string& path) {
    std::string bytes;
    RegularFile::Status status = RegularFile::Status::Missing;
    const bool whole = RegularFile::readAll(path, kMaxIndexBytes, bytes, status);
    if (status == RegularFile::Status::NotAFile || status == RegularFile::Status::Unreadable) {
        Log::line(trf("%1: not a regular file, read as an empty index", {path}));
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (lines.size() == kMaxIndexLines) {
            Log::line(
                trf("%1:%2: more than %3 lines; the rest is not read",
                    {path, std::to_string(kMaxIndexLines + 1), std::to_string(kMaxIndexLines)}));
            return lines;
        }
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            if (!whole) {
                break;
            }
            lines.push_back(bytes.substr(start));
            return lines;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (!whole) {
        Log::line(
            trf("%1:%2: the index is larger than %3 KB; the rest is not read",
                {path, std::to_string(lines.size() + 1), std::to_string(kMaxIndexBytes / 1024)}));
    }
    return lines;
}

std::vector<std::vector<std::string>>
HangarIndex::groupLevelEntries(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '>') {
            entries.emplace_back();
        }
        if (!entries.empty()) {
            entries.back().push_back(line);
        }
    }
    return entries;
}

bool HangarIndex::hasEmptyList() const {
    return levelDetail.empty() || shipNames.empty() || playerNames.empty();
}
