// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_PAUSEOVERLAY_H
#define KORVATH_SCREENS_PAUSEOVERLAY_H

// The paused mission: a "PAUSE" banner and a line of hints on a dark panel
// over the frozen picture, until P or Pause resumes. Escape still leaves the
// mission.

#include "Screens/Overlay.h"

class PauseOverlay : public Overlay {
public:
    bool update(const Controls& controls) override;
    void draw(SDL_Surface* screen) const override;
    bool closesOnLeave() const override { return false; }
    // The panel under the texts, on a screen of that size.
    static SDL_Rect backdrop(const SDL_Surface& screen);

    static const char* const kBanner;
    static const char* const kHints;
};

#endif
