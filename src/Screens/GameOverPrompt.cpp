// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens/GameOverPrompt.h"

#include "Screens/TextColour.h"
#include "Text/Tr.h"

#include <utility>

namespace {

// Builds the texts shown once a mission is lost and draws them in white. lines() picks the texts
// that apply and stacks them from fixed rows, and draw() asks it again at each call, so no state
// is kept between frames.
constexpr Sint16 kLeft = 12;
constexpr Sint16 kPromptY = 40;
constexpr Sint16 kFirstCauseY = 50;
constexpr Sint16 kRowStep = 10;

} // namespace

const char* const GameOverPrompt::kPrompt = N_("Appuyer sur ECHAP pour rentrer a la base.");
const char* const GameOverPrompt::kHeartDestroyed = N_("Le coeur de votre vaisseau est detruit.");
const char* const GameOverPrompt::kEnemyThrough = N_("Un vaisseau ennemi a passe le bord droit.");
const char* const GameOverPrompt::kContinue =
    N_(" : continuer (la vague reprend, vaisseau repare)");

std::vector<GameOverPrompt::Line> GameOverPrompt::lines(const MissionLoss& loss,
                                                        const std::string& continueKey) {
    std::vector<Line> out;
    if (!loss.missionComplete) {
        out.push_back(Line{kLeft, kPromptY, kPrompt});
    }
    Sint16 y = kFirstCauseY;
    // A cause that does not apply takes no row. With both, they stand at 50 and 60 and the
    // continue line at 70; with only the second, it moves up to 50 and the continue line to 60.
    for (const auto& cause : {std::make_pair(loss.heartDestroyed, kHeartDestroyed),
                              std::make_pair(loss.enemyThrough, kEnemyThrough)}) {
        if (cause.first) {
            out.push_back(Line{kLeft, y, cause.second});
            y = static_cast<Sint16>(y + kRowStep);
        }
    }
    if (!loss.missionComplete && !continueKey.empty()) {
        out.push_back(Line{kLeft, y, continueKey + tr(kContinue)});
    }
    return out;
}

void GameOverPrompt::draw(SDL_Surface* screen, const MissionLoss& loss,
                          const std::string& continueKey) {
    for (const Line& line : lines(loss, continueKey)) {
        drawText(screen, line.x, line.y, tr(line.text.c_str()), kWhiteText);
    }
}
