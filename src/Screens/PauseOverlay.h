// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_PAUSEOVERLAY_H
#define KORVATH_SCREENS_PAUSEOVERLAY_H

// The paused mission: a "PAUSE" banner and a line of hints over the frozen
// picture, until P or Pause resumes. Escape still leaves the mission.

#include "Screens/Overlay.h"

class PauseOverlay : public Overlay {
public:
    bool update(const Controls& controls) override;
    void draw(SDL_Surface* screen) const override;
    bool closesOnLeave() const override { return false; }

    static const char* const kBanner;
    static const char* const kHints;
};

#endif
