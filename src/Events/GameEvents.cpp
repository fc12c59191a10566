// SPDX-License-Identifier: GPL-3.0-or-later
#include "Events/GameEvents.h"

#include <utility>

// Events past the cap are dropped silently until drain empties the list.
void GameEvents::record(const GameEvent& event) {
    if (m_events.size() < kMaxPending) {
        m_events.push_back(event);
    }
}

std::vector<GameEvent> GameEvents::drain() {
    std::vector<GameEvent> drained;
    // Swapping with an empty local clears the member without copying events.
    drained.swap(m_events);
    return drained;
}
