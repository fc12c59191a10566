// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/HangarIndex.h"

#include "Common/TextFile.h"

HangarIndex HangarIndex::read() {
    HangarIndex index;
    index.levelDetail = groupLevelEntries(readLines("Levels/index.txt"));
    index.shipNames = readLines("Ships/index.txt");
    index.shipCpu.assign(index.shipNames.size(), 0);
    index.playerNames = readLines("Saves/index.txt");
    return index;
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
