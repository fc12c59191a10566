// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/MissionFeatures.h"

#include <sstream>

namespace {

// The recorded features by the word a recording names them with.
struct RecordedFeature {
    const char* word;
    bool MissionFeatures::*flag;
};

constexpr RecordedFeature kRecorded[] = {
    {"pause", &MissionFeatures::pause},
    {"help", &MissionFeatures::help},
    {"pad", &MissionFeatures::pad},
};

} // namespace

std::string MissionFeatures::recordedText() const {
    std::string text;
    for (const RecordedFeature& feature : kRecorded) {
        if (this->*feature.flag) {
            text += (text.empty() ? "" : " ") + std::string(feature.word);
        }
    }
    return text.empty() ? "-" : text;
}

bool MissionFeatures::readRecorded(const std::string& text, std::string& unknown) {
    for (const RecordedFeature& feature : kRecorded) {
        this->*feature.flag = false;
    }
    if (text == "-") {
        return true;
    }
    std::istringstream words(text);
    std::string word;
    bool any = false;
    while (words >> word) {
        any = true;
        bool known = false;
        for (const RecordedFeature& feature : kRecorded) {
            if (word == feature.word) {
                this->*feature.flag = true;
                known = true;
            }
        }
        if (!known) {
            unknown = word;
            return false;
        }
    }
    if (!any) {
        unknown = text;
    }
    return any;
}
