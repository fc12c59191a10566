// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_EVENTS_GAMEEVENTS_H
#define KORVATH_EVENTS_GAMEEVENTS_H

// The list of what happened since it was last drained. The game hands one to
// the ships and the wave manager, the way it hands them the hit manager; they
// record into it, and the game drains it once a frame for its listeners.

#include "Events/GameEvent.h"

#include <cstddef>
#include <vector>

class GameEvents {
public:
    // Appends one event. The list never grows past kMaxPending: a frame that
    // records more keeps the first ones, which is all a listener could use.
    void record(const GameEvent& event);
    // The events in the order they were recorded, and an empty list after.
    std::vector<GameEvent> drain();
    const std::vector<GameEvent>& pending() const { return m_events; }
    void clear() { m_events.clear(); }

    static constexpr std::size_t kMaxPending = 4096;

private:
    std::vector<GameEvent> m_events;
};

// Records into a list that may be absent: a ship built outside a game has none.
inline void recordEvent(GameEvents* events, const GameEvent& event) {
    if (events != nullptr) {
        events->record(event);
    }
}

#endif
