// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_EVENTS_EVENTLISTENER_H
#define KORVATH_EVENTS_EVENTLISTENER_H

// Whoever hears what happened in the game (the sound): the game hands it the
// events of each frame, after the frame's update.

#include "Events/GameEvent.h"

#include <vector>

class EventListener {
public:
    virtual ~EventListener() = default;
    // The events of one frame, in the order they happened.
    virtual void hear(const std::vector<GameEvent>& events) = 0;
};

#endif
