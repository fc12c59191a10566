// SPDX-License-Identifier: GPL-3.0-or-later
// The player's assists and the continue, beside the mission's designed steps:
// each is asked of the mission's features, so that a game never configured
// plays its missions as they always were, and a recording plays again with
// the assists it was played with.

#include "Game.h"

#include "Mission/HeartMarker.h"
#include "Screens/HelpOverlay.h"
#include "Settings/Settings.h"

// Read as each mission begins, so that an assist changed between missions
// holds from the next one; the source then records them, or puts the
// recording's in their place.
void Game::takeAssistSettings() {
    if (m_settings == nullptr) {
        return;
    }
    m_features.assistEscapes = m_settings->assistEscapes();
    m_features.gameSpeed = m_settings->gameSpeed();
    m_features.autofire = m_settings->autofire();
    m_features.heartMarker = m_settings->heartMarker();
    m_features.invulnerable = m_settings->invulnerable() || m_assists.flightInvulnerable;
}

void Game::startAssists() {
    m_assists.pace.start(m_features.gameSpeed);
    m_assists.escapes.start(m_player, m_waver.escapesLetGo());
    m_assists.clockStopped = false;
    m_assists.heldMotion = 0;
    m_assists.continues = 0;
}

// The clock is stopped after the frame's controls and step were read, and
// started again before the next frame's are: the skipped frame's time is
// then no part of any step, in play as in a recording played again.
void Game::playPacedFrame() {
    if (m_assists.pace.playsNext()) {
        playMissionFrame();
        return;
    }
    m_assists.heldMotion += m_controls.pointerYRel();
    m_clock.pause();
    m_assists.clockStopped = true;
}

void Game::restartStoppedClock() {
    if (m_assists.clockStopped) {
        m_clock.resume();
        m_assists.clockStopped = false;
    }
}

// An invulnerable ship loses nothing to an escape either.
void Game::chargeEscapes() {
    if (m_features.assistEscapes && !m_features.invulnerable) {
        m_assists.escapes.charge(m_player, m_waver.escapesLetGo(), &m_events);
    }
}

void Game::drawAssistMarks() {
    if (m_features.heartMarker) {
        HeartMarker::draw(m_screen, m_player);
    }
}

bool Game::gameOverShows() {
    return !m_player.getIsAlive() || m_waver.hasLost();
}

bool Game::continueAsked() {
    return m_features.continues && m_controls.pressed(Action::Continue) && gameOverShows() &&
           !m_waver.hasWon();
}

// A wave whose ships were all destroyed, its successor awaited, is over:
// the next one is the wave played again. A wave whose last ships got past
// (with the escapes assist) is played again itself. The wave comes at once,
// as a mission's first wave does; the ship glides in from the right edge as
// at the mission's start, and the music starts again.
void Game::continueMission() {
    ++m_assists.continues;
    const std::vector<Foe*>& foes = *m_waver.getFoes();
    const Uint16 current = m_waver.getLvl();
    const bool destroyed = !foes.empty() && m_waver.allDead();
    m_hiter.clean();
    m_waver.restartAt(destroyed ? static_cast<Uint16>(current + 1) : current);
    m_player.loadShape(shipPath(m_shipName));
    m_player.setPos(static_cast<Sint16>(m_screen->w), static_cast<Sint16>(m_screen->h / 2));
    m_assists.escapes.start(m_player, m_waver.escapesLetGo());
    if (m_features.results) {
        m_tally.reopen();
    }
    m_stingPlayed = false;
    m_sound.playMissionMusic(m_waver.getPlanet());
}

// The first key or mouse button bound to it, or the pad's when one plays.
std::string Game::continueKeyName() {
    if (!m_features.continues || m_waver.hasWon()) {
        return {};
    }
    for (const Binding& binding : m_bindings.of(Action::Continue)) {
        const bool onPad = binding.device == Device::PadButton ||
                           binding.device == Device::PadAxis || binding.device == Device::PadHat;
        if (!onPad || m_pad != nullptr) {
            return HelpOverlay::bindingName(binding);
        }
    }
    return {};
}
