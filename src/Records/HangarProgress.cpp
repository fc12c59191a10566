// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/HangarProgress.h"

#include "Text/Tr.h"

#include <algorithm>

namespace {

// Lays out the pilot's planet list as positioned, coloured lines and then draws them. The layout
// works out how many rows fit between the chosen entry's text and the bottom hint, picks the
// window of planets to show, and builds one text row for each from the pilot's records. Drawing
// goes through the same layout, so positions and texts are settled in one place. Nothing is stored
// between calls.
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

// Gives exactly width characters, which keeps the columns after the name aligned. At width 24, a
// name of 30 keeps its first 21 and gains "...". The width must be at least 3, or the subtraction
// wraps round.
std::string padded(std::string text, std::size_t width) {
    if (text.size() > width) {
        text.resize(width - 3);
        text += "...";
    }
    return text + std::string(width - text.size(), ' ');
}

std::string sixDigits(Uint32 value) {
    // The remainder has six digits at most, so the count of zeros below cannot wrap round: 1250
    // gives "001250".
    const std::string digits = std::to_string(value % 1000000);
    return std::string(kScoreDigits - digits.size(), '0') + digits;
}

} // namespace

// N_ marks the text for translation; the lookup itself is done by tr() when the lines are built.
const char* const HangarProgress::kHeading = N_("Planetes gagnees, meilleur score et temps :");

// A missing planet and one without a score or time both fall back to dashes of the scores' width.
std::string HangarProgress::row(const std::string& planet, const PilotRecords& records) {
    const PlanetRecord* record = records.find(planet);
    const bool won = record != nullptr && record->won;
    const bool scored = record != nullptr && !record->best.empty();
    const bool timed = record != nullptr && record->fastest > 0;
    return std::string(won ? "[X] " : "[ ] ") + padded(planet, kNameWidth) + " " +
           (scored ? sixDigits(record->best.front().score) : std::string(kScoreDigits, '-')) +
           "  " + (timed ? timeText(record->fastest) : std::string("-:--.-"));
}

// The planets shown: every one when they fit, else as many as fit, around
// the chosen planet, so that the level Up and Down move to always shows its
// row; the heading then says which rows of how many.
std::vector<HangarProgress::Line> HangarProgress::lines(const std::vector<std::string>& planets,
                                                        const PilotRecords& records,
                                                        std::size_t entryLines,
                                                        std::size_t selected, int screenWidth,
                                                        int screenHeight) {
    std::vector<Line> out;
    const int x = screenWidth / 2;
    const int lastY = std::min(kHintY - kLineStep, screenHeight - kCharHeight - kMargin);
    // The list is aligned to the bottom. With lastY 678 and 10 planets the heading goes to 558 and
    // the last planet to 678.
    const int wanted = lastY - kLineStep * static_cast<int>(planets.size());
    const long long below =
        kLevelFirstY + static_cast<long long>(kLineStep) * (entryLines + kRowsAfterEntry);
    // Whichever is lower on the screen wins, so a long entry pushes the list down and leaves it
    // less room.
    long long y = std::max<long long>(wanted, below);
    // Counts planet rows without the heading, which takes the row at y itself.
    const std::size_t room =
        static_cast<std::size_t>(std::max<long long>(0, (lastY - y) / kLineStep));
    std::size_t first = 0;
    std::size_t count = planets.size();
    std::string heading = tr(kHeading);
    if (room == 0) {
        return out;
    }
    if (room < planets.size()) {
        count = room;
        // Centres the window on the chosen planet, held within both ends. With 20 planets, room
        // for 10 and selected 12, first is 7 and the heading ends in "8-17/20". The comparison
        // comes before the subtraction because the values are unsigned.
        first = std::min(selected > count / 2 ? selected - count / 2 : 0, planets.size() - count);
        heading += " " + std::to_string(first + 1) + "-" + std::to_string(first + count) + "/" +
                   std::to_string(planets.size());
    }
    const std::size_t chars =
        static_cast<std::size_t>(std::max(0, (screenWidth - x - kMargin) / kCharWidth));
    const auto add = [&](const std::string& text, const TextColour& colour) {
        if (y <= lastY) {
            out.push_back(Line{static_cast<Sint16>(x), static_cast<Sint16>(y),
                               text.substr(0, chars), colour});
        }
        // Each call moves y down a row, so the order of calls is the order on the screen.
        y += kLineStep;
    };
    add(heading, kWhiteText);
    for (std::size_t i = first; i < first + count; ++i) {
        add(row(planets[i], records), records.hasWon(planets[i]) ? kGreen : kGrey);
    }
    return out;
}

void HangarProgress::draw(SDL_Surface* screen, const std::vector<std::string>& planets,
                          const PilotRecords& records, std::size_t entryLines,
                          std::size_t selected) {
    for (const Line& line : lines(planets, records, entryLines, selected, screen->w, screen->h)) {
        drawText(screen, line.x, line.y, line.text, line.colour);
    }
}
