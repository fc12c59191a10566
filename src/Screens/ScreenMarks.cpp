// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/ScreenMarks.h"

#include "Screens/TextColour.h"
#include "Text/Tr.h"

namespace {

constexpr int kCharWidth = 8;
constexpr int kEdge = 12;
constexpr int kGap = 16;
// The widest replay mark, so that it does not shift when its pace changes.
constexpr int kReplayChars = 9;

constexpr TextColour kMutedColour = {170, 170, 170, 255};

// Right-aligned from the translated text's width, so a longer translation starts further left:
// nine characters on a 640-pixel screen give 640 - 12 - 72 = 556.
Sint16 mutedX(const SDL_Surface& screen) {
    return static_cast<Sint16>(screen.w - kEdge -
                               kCharWidth * static_cast<int>(drawnWidth(tr(ScreenMarks::kMuted))));
}

} // namespace

const char* const ScreenMarks::kMuted = N_("SON COUPE");

std::string ScreenMarks::replayText(int pace) {
    return trf("REPLAY x%1", {std::to_string(pace)});
}

void ScreenMarks::drawReplay(SDL_Surface* screen, int pace) {
    // Measured from the muted mark's place whether or not that mark is drawn, so the two never
    // overlap and muting does not move this one: 556 - 16 - 72 = 468 on that screen.
    const auto x = static_cast<Sint16>(mutedX(*screen) - kGap - kCharWidth * kReplayChars);
    drawText(screen, x, kY, replayText(pace), kYellowText);
}

void ScreenMarks::drawMuted(SDL_Surface* screen) {
    drawText(screen, mutedX(*screen), kY, tr(kMuted), kMutedColour);
}
