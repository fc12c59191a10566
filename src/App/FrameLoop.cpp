// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/FrameLoop.h"

#include "Game.h"

#include <SDL.h>

namespace {

// The hangar pauses a fixed time after each of its frames.
constexpr Uint32 kHangarFrameDelay = 16;
const std::string kQuit = "Quit";

} // namespace

FrameLoop::FrameLoop(Game& game) : m_game(game) {}

// Stages that take no frame are passed inside the loop, so a true return always follows one frame
// of the hangar, the mission or the release, with m_pace set to match it.
bool FrameLoop::step() {
    for (;;) {
        switch (m_stage) {
        case Stage::Hangar:
            if (!m_game.hangarFrame()) {
                // The hangar's last frame is still paced and returned as a frame; its answer is
                // read on the next call, when the default case reaches advance().
                m_stage = Stage::Chosen;
            }
            m_pace = Pace::Hangar;
            return true;
        case Stage::Mission:
            if (m_game.missionFrame()) {
                m_pace = Pace::Mission;
                return true;
            }
            m_game.closeMission();
            m_stage = Stage::Release;
            break;
        case Stage::Release:
            if (m_game.releaseFrame()) {
                m_pace = Pace::None;
                return true;
            }
            // The outcome is recorded once the release frames are over, under the planet advance()
            // stored when the mission opened.
            m_game.recordOutcome(m_planet, m_game.missionWon());
            m_stage = Stage::Opening;
            break;
        default:
            if (!advance()) {
                return false;
            }
        }
    }
}

// Once the stage is Ended neither branch applies, so further calls of step() keep returning false.
bool FrameLoop::advance() {
    if (m_stage == Stage::Opening) {
        m_stage = m_game.openHangar() ? Stage::Hangar : Stage::Ended;
    } else if (m_stage == Stage::Chosen) {
        const std::string answer = m_game.hangarAnswer();
        if (answer == kQuit) {
            m_stage = Stage::Ended;
        } else {
            m_planet = Game::planetOfHeader(answer);
            m_game.openMission(m_planet);
            m_stage = Stage::Mission;
        }
    }
    return m_stage != Stage::Ended;
}

void FrameLoop::waitOutFrame() {
    if (m_pace == Pace::Hangar) {
        SDL_Delay(kHangarFrameDelay);
    } else if (m_pace == Pace::Mission) {
        m_game.paceMissionFrame();
    }
    // Cleared so that a second call without a step between waits for nothing.
    m_pace = Pace::None;
}
