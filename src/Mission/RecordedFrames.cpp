// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/RecordedFrames.h"

#include "Control/Controls.h"
#include "Control/Input.h"
#include "Mission/FramePacing.h"
#include "Mission/MissionTap.h"
#include "Sim/MissionClock.h"

#include <cstdlib>

// What the pause, the help, the pad, the assists and a test flight's choices
// did is in the recording: it plays with them as it was made, whatever this
// game offers, and with every continue its frames press; what it shows and
// how it paces stays this game's.
void RecordedFrames::begin(const std::string& /*planet*/, MissionClock& clock,
                           MissionFeatures& features) {
    std::srand(m_recording.seed());
    clock.follow(m_recording.clockStart());
    features.takeRecorded(m_recording.features());
    features.continues = true;
}

bool RecordedFrames::read(Controls& controls, MissionClock& clock, Uint32& step) {
    m_input.updateEvenements();
    m_viewer.read();
    m_hurried = m_viewer.held(Action::FireAll) || m_viewer.held(Action::NextShip);
    if (m_viewer.closeAsked() || m_viewer.held(Action::Leave) || m_viewer.pressed(Action::Leave)) {
        return false;
    }
    ActionFrame frame;
    if (!m_recording.nextFrame(frame, step)) {
        return false;
    }
    controls.take(frame);
    clock.step(step);
    return true;
}

bool RecordedFrames::showsFrames() const {
    return m_recording.paced();
}

int RecordedFrames::watchedPace() const {
    if (!m_recording.paced()) {
        return 0;
    }
    return m_hurried ? 2 : 1;
}

Uint32 RecordedFrames::pace(Uint32 lastFresh) {
    if (!m_recording.paced()) {
        return SDL_GetTicks();
    }
    if (m_hurried) {
        return waitForNextFrame(lastFresh, kFastFrameSpan, kFastSleepSpan);
    }
    return waitForNextFrame(lastFresh);
}
