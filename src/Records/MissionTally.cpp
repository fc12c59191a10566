// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/MissionTally.h"

// Follows one mission from its start to its end by adding up batches of events. Starting resets
// every counter; each batch then adds to them until a completion or loss settles the mission,
// which freezes the clock and records the armour left. Reopening clears the outcome but keeps the
// counters, so a later batch can settle it again.
void MissionTally::begin(Uint32 armourAtStart, bool escapesEndIt) {
    *this = MissionTally();
    m_armourAtStart = armourAtStart;
    m_armourKept = armourAtStart;
    m_escapesEndIt = escapesEndIt;
}

void MissionTally::reopen() {
    m_settled = false;
    m_complete = false;
    m_heartDestroyed = false;
    m_enemyThrough = false;
    m_armourKept = m_armourAtStart;
}

void MissionTally::count(const std::vector<GameEvent>& events, Uint32 step, Uint32 standingArmour) {
    // Tested before the events, so the step in which the mission settles still counts.
    if (!m_settled) {
        m_time += step;
    }
    bool settles = false;
    for (const GameEvent& event : events) {
        switch (event.kind) {
        case GameEventKind::ShipDestroyed:
            if (event.ally) {
                m_heartDestroyed = true;
                settles = true;
            } else {
                ++m_kills;
                m_cells += event.size;
            }
            break;
        case GameEventKind::ArmourHit:
        case GameEventKind::ShieldHit:
            m_hits += event.ally ? 1 : 0;
            break;
        case GameEventKind::EnemyEscaped:
            if (m_escapesEndIt) {
                m_enemyThrough = true;
                settles = true;
            }
            break;
        case GameEventKind::MissionComplete:
            // A loss earlier in the same batch, or in a previous one, keeps the mission from
            // counting as complete.
            m_complete = !m_heartDestroyed && !m_enemyThrough;
            settles = true;
            break;
        default:
            break;
        }
    }
    // The first settlement stands: later events cannot replace the armour kept.
    if (settles && !m_settled) {
        settle(standingArmour);
    }
}

void MissionTally::settle(Uint32 standingArmour) {
    m_settled = true;
    m_armourKept = m_heartDestroyed ? 0 : standingArmour;
}
