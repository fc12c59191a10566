// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/HangarProgress.h"

#include "Text/Tr.h"

#include <algorithm>

namespace {

constexpr int kLineStep = 12;
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 8;
constexpr int kLevelFirstY = 50;
// The entry's lines, a blank row and the two rows of a planet's refusal.
constexpr std::size_t kRowsAfterEntry = 4;
// The bottom hint's row, which the rows stay above.
constexpr int kHintY = 690;
constexpr int kMargin = 8;
constexpr std::size_t kNameWidth = 24;
constexpr std::size_t kScoreDigits = 6;

constexpr TextColour kGreen = {0, 255, 42, 255};
constexpr TextColour kGrey = {170, 170, 170, 255};

std::string padded(std::string text, std::size_t width) {
    if (text.size() > width) {
        text.resize(width - 3);
        text += "...";
    }
    return text + std::string(width - text.size(), ' ');
}

std::string sixDigits(Uint32 value) {
    const std::string digits = std::to_string(value % 1000000);
    return std::string(kScoreDigits - digits.size(), '0') + digits;
}

} // namespace

const char* const HangarProgress::kHeading = N_("Planetes gagnees, meilleur score et temps :");

std::string HangarProgress::row(const std::string& planet, const PilotRecords& records) {
    const PlanetRecord* record = records.find(planet);
    const bool won = record != nullptr && record->won;
    const bool scored = record != nullptr && !record->best.empty();
    const bool timed = record != nullptr && record->fastest > 0;
    return std::string(won ? "[X] " : "[ ] ") + padded(planet, kNameWidth) + " " +
           (scored ? sixDigits(record->best.front().score) : std::string(kScoreDigits, '-')) +
           "  " + (timed ? timeText(record->fastest) : std::string("-:--.-"));
}

std::vector<HangarProgress::Line> HangarProgress::lines(const std::vector<std::string>& planets,
                                                        const PilotRecords& records,
                                                        std::size_t entryLines, int screenWidth,
                                                        int screenHeight) {
    std::vector<Line> out;
    const int x = screenWidth / 2;
    const int lastY = std::min(kHintY - kLineStep, screenHeight - kCharHeight - kMargin);
    const int wanted = lastY - kLineStep * static_cast<int>(planets.size());
    const long long below =
        kLevelFirstY + static_cast<long long>(kLineStep) * (entryLines + kRowsAfterEntry);
    long long y = std::max<long long>(wanted, below);
    const std::size_t chars =
        static_cast<std::size_t>(std::max(0, (screenWidth - x - kMargin) / kCharWidth));
    const auto add = [&](const std::string& text, const TextColour& colour) {
        if (y <= lastY) {
            out.push_back(Line{static_cast<Sint16>(x), static_cast<Sint16>(y),
                               text.substr(0, chars), colour});
        }
        y += kLineStep;
    };
    add(tr(kHeading), kWhiteText);
    for (const std::string& planet : planets) {
        add(row(planet, records), records.hasWon(planet) ? kGreen : kGrey);
    }
    return out;
}

void HangarProgress::draw(SDL_Surface* screen, const std::vector<std::string>& planets,
                          const PilotRecords& records, std::size_t entryLines) {
    for (const Line& line : lines(planets, records, entryLines, screen->w, screen->h)) {
        drawText(screen, line.x, line.y, line.text, line.colour);
    }
}
