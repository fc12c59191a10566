// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_RECORDEDFRAMES_H
#define KORVATH_MISSION_RECORDEDFRAMES_H

// A recording's frames in place of the player's: its seed, its clock's start
// and steps, its controls, and the features it was played with. The viewer's
// own controls are read beside them: Leave (or a close request) stops the
// replay, fire-all or next-ship held (Space, the right arrow) doubles its
// pace. A recording played unpaced is checked, not watched: its frames are
// not shown.

#include "Mission/FrameSource.h"

class Controls;
class Input;
class MissionSource;

class RecordedFrames : public FrameSource {
public:
    // The recording, the viewer's live input and the viewer's controls read
    // from it; none owned.
    RecordedFrames(MissionSource& recording, Input& input, Controls& viewer)
        : m_recording(recording), m_input(input), m_viewer(viewer) {}

    void begin(const std::string& planet, MissionClock& clock, MissionFeatures& features) override;
    bool read(Controls& controls, MissionClock& clock, Uint32& step) override;
    bool showsFrames() const override;
    int watchedPace() const override;
    Uint32 pace(Uint32 lastFresh) override;

private:
    MissionSource& m_recording;
    Input& m_input;
    Controls& m_viewer;
    bool m_hurried = false;
};

#endif
