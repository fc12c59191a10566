// SPDX-License-Identifier: GPL-3.0-or-later
// The mission of the game object: the real-time loop of one planet.

#include "Game.h"

#include "Mission/MissionTap.h"
#include "Screens/GameOverPrompt.h"
#include "Screens/PauseOverlay.h"
#include "Sim/MissionClock.h"

#include <cstdlib>
#include <ctime>

namespace {

// The weapons in the order they are fired each frame.
constexpr int kFireOrder[] = {1, 2, 4, 5, 3, 6, 7, 8};

// Missions run at most one frame every 16 ms: sleep in 2 ms steps while at
// most 11 ms have passed, then watch the clock until 16 have.
constexpr Uint32 kFrameSpan = 15;
constexpr Uint32 kSleepSpan = 11;
constexpr Uint32 kSleepStep = 2;
// A recording watched at double pace.
constexpr Uint32 kFastFrameSpan = 7;
constexpr Uint32 kFastSleepSpan = 3;

// Waits out the rest of a mission frame begun at lastFresh; returns the
// time at which the next frame begins. Each turn reads the clock once, and
// that one reading decides both whether to go on and whether to sleep.
Uint32 waitForNextFrame(Uint32 lastFresh, Uint32 frameSpan = kFrameSpan,
                        Uint32 sleepSpan = kSleepSpan) {
    for (;;) {
        const Uint32 elapsed = SDL_GetTicks() - lastFresh;
        if (elapsed > frameSpan) {
            break;
        }
        if (elapsed <= sleepSpan) {
            SDL_Delay(kSleepStep);
        }
    }
    return SDL_GetTicks();
}

} // namespace

void Game::openMission(const std::string& planet) {
    startMission(planet);
    m_lastFresh = SDL_GetTicks();
    hideAndCapturePointer();
}

// At the top of each frame, the state left by the previous frame's poll
// decides whether the mission goes on.
bool Game::missionFrame() {
    if (m_controls.closeAsked() || leaveAsked()) {
        return false;
    }
    if (!readMissionControls()) {
        return false;
    }
    handleDesktopKeys();
    runMissionFrame();
    if (showsFrames()) {
        drawMission();
        drawOverlay();
        present();
    }
    dispatchEvents();
    tapFrame();
    return true;
}

bool Game::replayMission(MissionSource& source, const std::string& planet) {
    MissionTap* const tap = m_tap;
    m_tap = nullptr;
    m_source = &source;
    const bool won = rush(planet);
    m_source = nullptr;
    m_tap = tap;
    m_clock.reset();
    return won;
}

// A recording played unpaced is checked, not watched: its frames are not drawn.
bool Game::showsFrames() const {
    return m_source == nullptr || m_source->paced();
}

// The step of the mission clock is taken as each frame begins, before its
// simulation: a recording's step is given back at the same point. A recorded
// mission's clock then holds still until the next frame, as a replay's does,
// so that every timer of the frame reads the same time in both.
bool Game::readMissionControls() {
    if (m_source == nullptr) {
        poll();
        m_clock.release();
        const Uint32 now = m_clock.now();
        m_frameStep = now - m_lastClock;
        m_lastClock = now;
        if (m_tap != nullptr) {
            m_clock.hold();
        }
        return true;
    }
    // The viewer's own controls, read beside the recording's: Leave stops the
    // replay, fire-all or next-ship held (Space, the right arrow) hurries it.
    activeInput().updateEvenements();
    m_viewer.read();
    m_viewerHurries = m_viewer.held(Action::FireAll) || m_viewer.held(Action::NextShip);
    if (m_viewer.closeAsked() || m_viewer.held(Action::Leave) || m_viewer.pressed(Action::Leave)) {
        return false;
    }
    ActionFrame frame;
    if (!m_source->nextFrame(frame, m_frameStep)) {
        return false;
    }
    m_controls.take(frame);
    m_clock.step(m_frameStep);
    return true;
}

void Game::tapFrame() {
    if (m_tap != nullptr) {
        MissionWorld here = world();
        m_tap->framePlayed(m_controls.frame(), m_frameStep, here);
    }
}

Uint32 Game::paceFrame(Uint32 lastFresh) {
    if (m_source == nullptr) {
        return waitForNextFrame(lastFresh);
    }
    if (!m_source->paced()) {
        return SDL_GetTicks();
    }
    if (m_viewerHurries) {
        return waitForNextFrame(lastFresh, kFastFrameSpan, kFastSleepSpan);
    }
    return waitForNextFrame(lastFresh);
}

// The player's ship just beyond the right edge, at mid-height, from where it
// glides in; no shot of an earlier mission; the wave manager waiting for the
// planet's first wave.
void Game::startMission(const std::string& planet) {
    m_inMission = true;
    m_leaveTaken = false;
    m_won = false;
    takeRecordedFeatures();
    m_player.setPos(static_cast<Sint16>(m_screen->w), static_cast<Sint16>(m_screen->h / 2));
    m_hiter.clean();
    m_waver.reset();
    m_waver.setPlanet(planet);
    seedRecordedMission(planet);
    m_stingPlayed = false;
    m_sound.playMissionMusic(planet);
}

// A recording plays with the pause, the help and the pad as they were when it
// was made, whatever this game offers; what it shows and how it paces stays
// this game's.
void Game::takeRecordedFeatures() {
    if (m_source == nullptr) {
        return;
    }
    const MissionFeatures recorded = m_source->features();
    m_features.pause = recorded.pause;
    m_features.help = recorded.help;
    m_features.pad = recorded.pad;
}

// A mission that is recorded or played again draws its random numbers from a
// seed of its own, kept in the recording; others draw on from the game's seed.
void Game::seedRecordedMission(const std::string& planet) {
    if (m_source != nullptr) {
        std::srand(m_source->seed());
        m_clock.follow(m_source->clockStart());
    } else if (m_tap != nullptr) {
        const unsigned seed = static_cast<unsigned>(std::time(nullptr)) ^ SDL_GetTicks();
        std::srand(seed);
        m_tap->missionBegins(planet, seed, m_clock.now(), m_features);
    }
    m_lastClock = m_clock.now();
}

void Game::hideAndCapturePointer() {
    activeInput().placerPtr(m_screen);
    activeInput().afficherPointeur(false);
    activeInput().capturerPointeur(true);
}

// P or Pause, or the window losing the keyboard or being minimised, pauses;
// only P or Pause resumes, so that a player coming back finds the mission as
// it was left. Without these features the missions play as they always were.
void Game::runMissionFrame() {
    if (m_overlay != nullptr) {
        updateOverlay();
    } else if (m_features.help && m_controls.pressed(Action::Help)) {
        openHelp();
    } else if (m_features.pause && (m_controls.pressed(Action::Pause) || m_controls.focusLost())) {
        openOverlay(std::make_unique<PauseOverlay>());
    }
    if (m_overlay == nullptr) {
        playMissionFrame();
    }
}

void Game::playMissionFrame() {
    m_player.scroll(m_controls.pointerYRel());
    fireHeldWeapons();
    m_player.enableThruster(m_waver.hasWon());
    m_player.update();
    m_waver.update();
    aimGuidedWeapons();
    m_hiter.update();
}

// Fired whether or not the ship is alive or the mission complete: the ship's
// mounts and reload times decide what really leaves.
void Game::fireHeldWeapons() {
    const bool fireAll = m_controls.held(Action::FireAll);
    for (const int weapId : kFireOrder) {
        if (fireAll || m_controls.held(fireAction(weapId))) {
            m_player.fire(weapId);
        }
    }
}

// The targets of the guided weapons fired in the next frame: the enemy
// nearest to the player's heart, the one nearest to its row, and the heart
// itself for the enemies' shots.
void Game::aimGuidedWeapons() {
    const SDL_Rect heart = m_player.getHeartPos();
    m_hiter.setNearPt(m_waver.nearestFromPoint(heart));
    m_hiter.setNearAxe(m_waver.nearestFromAxe(heart));
    m_hiter.setNearAlly(heart);
}

void Game::drawMission() {
    SDL_FillRect(m_screen, nullptr, 0);
    m_waver.draw(m_screen);
    m_player.draw(m_screen);
    m_hiter.draw(m_screen);
    if (!m_player.getIsAlive() || m_waver.hasLost()) {
        printGameOver();
        if (m_features.hints) {
            GameOverPrompt::draw(m_screen,
                                 {!m_player.getIsAlive(), m_waver.hasLost(), m_waver.hasWon()});
        }
    }
}

void Game::closeMission() {
    if (m_overlay != nullptr) {
        closeOverlay();
    }
    m_inMission = false;
    m_clock.release();
    const bool victory = m_waver.hasWon();
    m_won = m_player.getIsAlive() && victory;
    if (m_tap != nullptr) {
        MissionWorld here = world();
        m_tap->missionEnds(here, m_won);
    }
    m_hiter.clean();
    m_waver.clean();
}

// The hangar ends on Escape held, so the mission hands over only once Escape
// is released. The designed wait polls as fast as it can; with the paced
// release, the frames go on at the mission's pace, the last picture shown.
bool Game::releaseFrame() {
    if (!m_controls.held(Action::Leave)) {
        return false;
    }
    poll();
    if (m_features.pacedRelease && m_controls.held(Action::Leave)) {
        paceRelease();
    }
    return true;
}

void Game::paceRelease() {
    drawMission();
    present();
    m_lastFresh = waitForNextFrame(m_lastFresh);
}
