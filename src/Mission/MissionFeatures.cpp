// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/MissionFeatures.h"

#include <sstream>

namespace {

// The recorded features by the word a recording names them with.
struct RecordedFeature {
    const char* word;
    // A pointer to member, so that one table serves to write, read and copy the flag of whichever
    // object is at hand.
    bool MissionFeatures::*flag;
};

// The order here is the order of the words written; reading accepts them in any order. Changing a
// word makes recordings that hold the old one unreadable.
constexpr RecordedFeature kRecorded[] = {
    {"pause", &MissionFeatures::pause},
    {"help", &MissionFeatures::help},
    {"pad", &MissionFeatures::pad},
    {"invulnerable", &MissionFeatures::invulnerable},
    {"assist-escapes", &MissionFeatures::assistEscapes},
    {"autofire", &MissionFeatures::autofire},
    {"heart-marker", &MissionFeatures::heartMarker},
};

const std::string kStartWave = "start-wave=";
const std::string kGameSpeed = "game-speed=";

// The number of a "key=N" word, N in plain digits from lowest to highest.
bool readNumberWord(const std::string& word, const std::string& key, unsigned long lowest,
                    unsigned long highest, unsigned long& number) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (word.rfind(key, 0) != 0) {
        return false;
    }
    const std::string digits = word.substr(key.size());
    // Five digits at most keep std::stoul from overflowing and throwing. The digit test refuses
    // the signs and spaces it would accept, as in "start-wave=+3".
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long value = std::stoul(digits);
    if (value < lowest || value > highest) {
        return false;
    }
    number = value;
    return true;
}

// The wave of a "start-wave=N" word: N from 2 on.
bool readStartWave(const std::string& word, unsigned& wave) {
    unsigned long value = 0;
    // Wave 1 is the default and is never written, so "start-wave=1" is refused as an unknown word.
    if (!readNumberWord(word, kStartWave, 2, 99999, value)) {
        return false;
    }
    wave = static_cast<unsigned>(value);
    return true;
}

// The pace of a "game-speed=N" word: a slowed game only, 50 to 99.
bool readGameSpeed(const std::string& word, int& speed) {
    unsigned long value = 0;
    if (!readNumberWord(word, kGameSpeed, MissionFeatures::kSlowestSpeed,
                        MissionFeatures::kFullSpeed - 1, value)) {
        return false;
    }
    speed = static_cast<int>(value);
    return true;
}

std::string& appendWord(std::string& text, const std::string& word) {
    text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

// Flags come first in table order, then the two numbers, each left out at its default. Pause and
// autofire from wave 3 at 75 percent give "pause autofire start-wave=3 game-speed=75".
std::string MissionFeatures::recordedText() const {
    std::string text;
    for (const RecordedFeature& feature : kRecorded) {
        if (this->*feature.flag) {
            appendWord(text, feature.word);
        }
    }
    if (firstWave > 1) {
        appendWord(text, kStartWave + std::to_string(firstWave));
    }
    if (gameSpeed < kFullSpeed) {
        appendWord(text, kGameSpeed + std::to_string(gameSpeed));
    }
    return text.empty() ? "-" : text;
}

// Everything recorded goes back to its default first, so a feature the text does not name ends up
// off. On failure the words before the unknown one remain applied.
bool MissionFeatures::readRecorded(const std::string& text, std::string& unknown) {
    for (const RecordedFeature& feature : kRecorded) {
        this->*feature.flag = false;
    }
    firstWave = 1;
    gameSpeed = kFullSpeed;
    if (text == "-") {
        return true;
    }
    std::istringstream words(text);
    std::string word;
    bool any = false;
    while (words >> word) {
        any = true;
        // Both readers leave their number alone when the word is not theirs, so trying each in
        // turn does no harm. If a number word is repeated, the last one holds.
        bool known = readStartWave(word, firstWave) || readGameSpeed(word, gameSpeed);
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
    // Empty or blank text is refused, since no features at all is written "-"; the text itself is
    // then reported as the unknown word.
    if (!any) {
        unknown = text;
    }
    return any;
}

// Copies just what recordedText writes; what is shown or offered keeps this object's own values.
void MissionFeatures::takeRecorded(const MissionFeatures& recorded) {
    for (const RecordedFeature& feature : kRecorded) {
        this->*feature.flag = recorded.*feature.flag;
    }
    firstWave = recorded.firstWave;
    gameSpeed = recorded.gameSpeed;
}
