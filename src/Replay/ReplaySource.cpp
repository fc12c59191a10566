// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/ReplaySource.h"

#include "Replay/MissionState.h"

ReplaySource::ReplaySource(const Replay& replay, const MissionWorld& world, bool paced)
    : m_replay(replay), m_world(world), m_paced(paced), m_recorded(replay.framesInRuns()), m_run(0),
      m_inRun(0), m_played(0), m_mayEnd(false), m_seen(0), m_check(0), m_final(0),
      m_finalSeen(false), m_diverged(false), m_divergedBy(0), m_lastAgreed(0) {}

// The first frame is asked for as the mission begins: the player's ship then
// is the one the recording saw at its start.
bool ReplaySource::nextFrame(ActionFrame& controls, Uint32& step) {
    if (m_played == 0 && playerShipHash(m_world) != m_replay.startHash) {
        m_diverged = true;
    }
    while (m_run < m_replay.runs.size() && m_inRun == m_replay.runs[m_run].count) {
        ++m_run;
        m_inRun = 0;
    }
    if (m_run == m_replay.runs.size()) {
        return false;
    }
    const FrameRun& run = m_replay.runs[m_run];
    controls = run.controls;
    step = run.step;
    m_mayEnd = run.controls.close || run.controls.held[actionIndex(Action::Leave)] ||
               run.controls.pressed[actionIndex(Action::Leave)];
    ++m_inRun;
    ++m_played;
    return true;
}

// The game asks once a frame, after the frame is played and before the next
// is read: the one moment a source sees the state each frame left, the last
// frame's included, as the recorder does.
bool ReplaySource::paced() const {
    if (m_seen != m_played) {
        m_seen = m_played;
        m_finalSeen = looksAfter();
        if (m_finalSeen) {
            m_final = missionStateHash(m_world);
            check(m_final);
        }
    }
    return m_paced;
}

bool ReplaySource::looksAfter() const {
    const bool checked =
        m_check < m_replay.checks.size() && m_replay.checks[m_check].frame == m_played;
    return checked || m_played == m_recorded || m_mayEnd;
}

void ReplaySource::check(std::uint64_t state) const {
    if (m_check == m_replay.checks.size() || m_replay.checks[m_check].frame != m_played) {
        return;
    }
    const bool agrees = state == m_replay.checks[m_check].hash;
    ++m_check;
    if (m_diverged) {
        return;
    }
    if (!agrees) {
        m_diverged = true;
        m_divergedBy = m_played;
        return;
    }
    m_lastAgreed = m_played;
}
