// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_GAMEOVERPROMPT_H
#define KORVATH_SCREENS_GAMEOVERPROMPT_H

// The lines under the "GAME OVER" banner: what to do now (Escape, back to the
// hangar) and why the mission is lost. The banner and the victory lines stay
// where they are; these take the rows below them that they leave free.

#include <SDL.h>

#include <string>
#include <vector>

// What the mission shows when its "GAME OVER" banner is up.
struct MissionLoss {
    // The player's ship is dead: its heart cell was destroyed.
    bool heartDestroyed = false;
    // An enemy ship got past the right edge of the screen.
    bool enemyThrough = false;
    // "Mission accomplie !" and its own prompt show at the same time.
    bool missionComplete = false;
};

class GameOverPrompt {
public:
    static const char* const kPrompt;
    static const char* const kHeartDestroyed;
    static const char* const kEnemyThrough;
    // After the key's name: what a continue does.
    static const char* const kContinue;

    struct Line {
        Sint16 x;
        Sint16 y;
        std::string text;
    };

    // The prompt right under the banner, at (12, 40); when the mission is
    // also complete, the victory's prompt is already there and says the
    // same, so only the causes show, from (12, 50) down; then, while a
    // continue is offered, its key.
    // continueKey names the key that continues the mission; empty when
    // none does.
    static std::vector<Line> lines(const MissionLoss& loss, const std::string& continueKey = "");
    // Draws them in white, like the banner.
    static void draw(SDL_Surface* screen, const MissionLoss& loss,
                     const std::string& continueKey = "");
};

#endif
