// SPDX-License-Identifier: GPL-3.0-or-later
// The results of the game object's missions: each mission's tally, its
// panel on the mission screen, and its place in the pilot's records.

#include "Game.h"

#include "Mission/MissionTap.h"
#include "Records/ResultsPanel.h"
#include "Records/ShipArmour.h"
#include "Rules/HangarIndex.h"

#include <ctime>

namespace {

// When a mission was flown, as the records keep it.
std::string localDate() {
    // The local wall-clock time as text, such as "2024-03-05 09:07": sixteen characters, well
    // within the buffer. Should the conversion to local time fail, the text stays empty.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    }
    return text;
}

} // namespace

// Loads the pilot's records as the mission begins, since missionReport ranks the score against
// them in memory without reading them again. Without the results feature, nothing here changes.
void Game::startTally(const std::string& planet) {
    if (!m_features.results) {
        return;
    }
    // The flag is true only when neither the invulnerable ship nor the escapes assist is on, as
    // both let an enemy past the right edge without ending the mission.
    m_tally.begin(standingArmour(m_player), !m_features.invulnerable && !m_features.assistEscapes);
    m_missionPlanet = planet;
    m_pilotRecords = m_records.load(m_score.getName());
    // The planet is the last one when the header of the final level entry names it. The null and
    // empty tests must come first, since back() needs an entry.
    m_lastPlanet = m_index != nullptr && !m_index->levelDetail.empty() &&
                   planetOfHeader(m_index->levelDetail.back().front()) == planet;
}

void Game::tallyEvents(const std::vector<GameEvent>& events) {
    if (m_features.results && m_inMission) {
        m_tally.count(events, m_frameStep, standingArmour(m_player));
    }
}

int Game::missionContinues() const {
    return continuesUsed();
}

MissionReport Game::missionReport() {
    MissionReport result;
    result.won = m_player.getIsAlive() && m_waver.hasWon();
    result.heartDestroyed = !m_player.getIsAlive();
    result.enemyThrough = m_waver.hasLost() || m_tally.enemyThrough();
    result.loot = lootText(m_missionPlanet, m_score, result.won, !m_features.invulnerable);
    result.time = m_tally.time();
    result.kills = m_tally.kills();
    result.hits = m_tally.hitsTaken();
    result.score = MissionScore::of(m_tally, result.won, missionContinues());
    result.assisted = m_features.anyAssist();
    // A recording played again is measured against no one's records.
    const bool played = m_frames == &m_playerFrames;
    // Only a mission won without assists and flown from the player's own frames is ranked;
    // otherwise the rank keeps its default.
    if (result.won && !result.assisted && played) {
        // The score is offered to a copy: drawResults builds a report each time it draws a
        // finished mission, and the pilot's records must not gain an entry each time.
        PilotRecords trial = m_pilotRecords;
        std::vector<RecordEntry> dropped;
        RecordEntry entry;
        entry.score = result.score.total;
        result.rank = trial.offer(m_missionPlanet, entry, dropped);
    }
    result.ending = result.won && m_lastPlanet && !m_features.invulnerable;
    return result;
}

// While "Mission accomplie !" shows with the ship alive, or the mission is
// lost; nothing while it is flown.
void Game::drawResults() {
    if (!m_features.results) {
        return;
    }
    const bool won = m_player.getIsAlive() && m_waver.hasWon();
    // A dead ship counts as lost even if the waves were won, which agrees with the report's own
    // won.
    const bool lost = !m_player.getIsAlive() || m_waver.hasLost();
    if (won || lost) {
        ResultsPanel::draw(m_screen, missionReport());
    }
}

void Game::keepRecords(const std::string& planet, bool won) {
    // The tally belongs to the planet startTally was given, so its numbers are not stored under
    // another one.
    if (!m_features.results || planet != m_missionPlanet) {
        return;
    }
    RecordedMission mission;
    mission.pilot = m_score.getName();
    mission.planet = planet;
    mission.won = won;
    // Counted and assisted differ: a mission with autofire alone is counted and assisted, one with
    // the invulnerable ship is assisted but not counted.
    mission.counted = !m_features.invulnerable;
    mission.assisted = m_features.anyAssist();
    mission.entry.score = MissionScore::of(m_tally, won, missionContinues()).total;
    mission.entry.time = m_tally.time();
    mission.entry.kills = m_tally.kills();
    mission.entry.hits = m_tally.hitsTaken();
    mission.entry.date = localDate();
    if (m_tap != nullptr) {
        mission.replayFile = m_tap->keptRecording();
    }
    m_records.keep(mission);
    // Read back once kept, so that the records in memory follow what was stored.
    m_pilotRecords = m_records.load(mission.pilot);
}
