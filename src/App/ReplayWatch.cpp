// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ReplayWatch.h"

#include "App/ReplayRun.h"
#include "Game.h"
#include "Replay/ReplaySource.h"

// Plays a recording one frame per call. A successful start() sets up the game and its source and
// opens the mission; step() then runs the mission and the release after it. The replay is ended by
// step() on reaching its end, or by the destructor when the watch is dropped sooner.
ReplayWatch::ReplayWatch() = default;

ReplayWatch::~ReplayWatch() {
    if (m_game != nullptr && m_stage != Stage::Ended) {
        m_game->endReplay();
    }
}

bool ReplayWatch::start(const std::string& path, Settings& settings, bool audio) {
    int status = 0;
    m_game = gameForWatching(path, m_replay, settings, audio, status);
    if (m_game == nullptr) {
        return false;
    }
    m_source = std::make_unique<ReplaySource>(m_replay, m_game->world(), true);
    m_game->beginReplay(*m_source);
    m_game->openMission(m_replay.planet);
    m_stage = Stage::Mission;
    return true;
}

bool ReplayWatch::step() {
    if (m_stage == Stage::Mission) {
        if (m_game->missionFrame()) {
            return true;
        }
        m_game->closeMission();
        m_stage = Stage::Release;
    }
    if (m_stage == Stage::Release) {
        if (m_game->releaseFrame()) {
            return true;
        }
        m_game->endReplay();
        m_stage = Stage::Ended;
    }
    // Reached again on every call after the end, without touching the game.
    return false;
}
