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
    {"invulnerable", &MissionFeatures::invulnerable},
};

const std::string kStartWave = "start-wave=";

// The wave of a "start-wave=N" word: N from 2 on, in plain digits.
bool readStartWave(const std::string& word, unsigned& wave) {
    if (word.rfind(kStartWave, 0) != 0) {
        return false;
    }
    const std::string digits = word.substr(kStartWave.size());
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long value = std::stoul(digits);
    if (value < 2) {
        return false;
    }
    wave = static_cast<unsigned>(value);
    return true;
}

} // namespace

std::string MissionFeatures::recordedText() const {
    std::string text;
    for (const RecordedFeature& feature : kRecorded) {
        if (this->*feature.flag) {
            text += (text.empty() ? "" : " ") + std::string(feature.word);
        }
    }
    if (firstWave > 1) {
        text += (text.empty() ? "" : " ") + kStartWave + std::to_string(firstWave);
    }
    return text.empty() ? "-" : text;
}

bool MissionFeatures::readRecorded(const std::string& text, std::string& unknown) {
    for (const RecordedFeature& feature : kRecorded) {
        this->*feature.flag = false;
    }
    firstWave = 1;
    if (text == "-") {
        return true;
    }
    std::istringstream words(text);
    std::string word;
    bool any = false;
    while (words >> word) {
        any = true;
        bool known = readStartWave(word, firstWave);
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
