// SPDX-License-Identifier: GPL-3.0-or-later
// The mission of the game object: the real-time loop of one planet.

#include "Game.h"

#include "Mission/FramePacing.h"
#include "Mission/MissionTap.h"
#include "Mission/RecordedFrames.h"
#include "Screens/GameOverPrompt.h"
#include "Screens/OptionsScreen.h"
#include "Screens/PauseOverlay.h"
#include "Screens/ScreenMarks.h"
#include "Sim/MissionClock.h"

namespace {

// The weapons in the order they are fired each frame.
constexpr int kFireOrder[] = {1, 2, 4, 5, 3, 6, 7, 8};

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
    restartStoppedClock();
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
    beginReplay(source);
    const bool won = rush(planet);
    endReplay();
    return won;
}

void Game::beginReplay(MissionSource& source) {
    m_tapAside = m_tap;
    m_tap = nullptr;
    m_recorded = std::make_unique<RecordedFrames>(source, activeInput(), m_viewer);
    m_frames = m_recorded.get();
}

void Game::endReplay() {
    m_frames = &m_playerFrames;
    m_recorded.reset();
    m_tap = m_tapAside;
    m_tapAside = nullptr;
    m_clock.reset();
}

bool Game::showsFrames() const {
    return m_frames->showsFrames();
}

bool Game::readMissionControls() {
    return m_frames->read(m_controls, m_clock, m_frameStep);
}

void Game::tapFrame() {
    if (m_tap != nullptr) {
        MissionWorld here = world();
        m_tap->framePlayed(m_controls.frame(), m_frameStep, here);
    }
}

Uint32 Game::paceFrame(Uint32 lastFresh) {
    return m_frames->pace(lastFresh);
}

// The player's ship just beyond the right edge, at mid-height, from where it
// glides in; no shot of an earlier mission; the wave manager waiting for the
// planet's first wave, or the test flight's, once the source has said what
// the mission is played with.
void Game::startMission(const std::string& planet) {
    m_inMission = true;
    m_leaveTaken = false;
    m_won = false;
    m_player.setPos(static_cast<Sint16>(m_screen->w), static_cast<Sint16>(m_screen->h / 2));
    m_hiter.clean();
    m_waver.reset();
    m_waver.setPlanet(planet);
    takeAssistSettings();
    m_frames->begin(planet, m_clock, m_features);
    m_player.setInvulnerable(m_features.invulnerable);
    m_waver.letEscapesLeave(m_features.invulnerable || m_features.assistEscapes);
    m_waver.startAtWave(static_cast<Uint16>(m_features.firstWave));
    startTally(planet);
    startAssists();
    m_stingPlayed = false;
    m_sound.playMissionMusic(planet);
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
        runMissionOverlay();
    } else if (m_features.help && m_controls.pressed(Action::Help)) {
        openHelp();
    } else if (m_features.pause && (m_controls.pressed(Action::Pause) || m_controls.focusLost())) {
        openOverlay(std::make_unique<PauseOverlay>(PauseOverlay::hintsFor(m_bindings)));
    }
    if (m_overlay == nullptr) {
        if (continueAsked()) {
            continueMission();
        }
        playPacedFrame();
    }
}

// The options take the pause's place and give it back, the mission's clock
// and music paused all along. They come with the pause, which a recording
// keeps, so that a recording plays its pauses as they were.
void Game::runMissionOverlay() {
    const bool paused = dynamic_cast<const PauseOverlay*>(m_overlay.get()) != nullptr;
    if (paused && m_controls.pressed(Action::Options)) {
        m_overlay = makeOptions();
        return;
    }
    const bool options = dynamic_cast<const OptionsScreen*>(m_overlay.get()) != nullptr;
    if (options && m_overlay->closesOnLeave() && m_controls.pressed(Action::Leave)) {
        m_overlay = std::make_unique<PauseOverlay>(PauseOverlay::hintsFor(m_bindings));
        m_leaveTaken = true;
        return;
    }
    updateOverlay();
}

void Game::playMissionFrame() {
    m_player.scroll(m_controls.pointerYRel() + m_assists.heldMotion);
    m_assists.heldMotion = 0;
    fireHeldWeapons();
    m_player.enableThruster(m_waver.hasWon());
    m_player.update();
    // Escapes that leave the wave would empty it, and those after it, once
    // the ship is lost: the waves wait for a continue, as they do when the
    // escapes stay on screen.
    m_waver.holdWaves((m_features.invulnerable || m_features.assistEscapes) &&
                      !m_player.getIsAlive());
    m_waver.update();
    chargeEscapes();
    aimGuidedWeapons();
    m_hiter.update();
}

// Fired whether or not the ship is alive or the mission complete: the ship's
// mounts and reload times decide what really leaves.
void Game::fireHeldWeapons() {
    const bool fireAll = m_features.autofire || m_controls.held(Action::FireAll);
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
    drawAssistMarks();
    m_hiter.draw(m_screen);
    if (gameOverShows()) {
        printGameOver();
        if (m_features.hints) {
            GameOverPrompt::draw(m_screen,
                                 {!m_player.getIsAlive(), m_waver.hasLost(), m_waver.hasWon()},
                                 continueKeyName());
        }
    }
    drawResults();
    drawReplayMark();
}

// Only while a recording is watched in a window: a played mission and a
// recording checked unseen have none.
void Game::drawReplayMark() {
    const int pace = m_frames->watchedPace();
    if (m_features.marks && pace > 0) {
        ScreenMarks::drawReplay(m_screen, pace);
    }
}

void Game::closeMission() {
    if (m_overlay != nullptr) {
        closeOverlay();
    }
    m_inMission = false;
    restartStoppedClock();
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
