// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_PAUSEOVERLAY_H
#define KORVATH_SCREENS_PAUSEOVERLAY_H

// The paused mission: a "PAUSE" banner and a line of hints on a dark panel
// over the frozen picture, until P or Pause resumes. Escape still leaves the
// mission.

#include "Screens/Overlay.h"

#include <string>
#include <utility>

class Bindings;

class PauseOverlay : public Overlay {
public:
    explicit PauseOverlay(std::string hints = kHints) : m_hints(std::move(hints)) {}
    bool update(const Controls& controls) override;
    void draw(SDL_Surface* screen) const override;
    bool closesOnLeave() const override { return false; }
    // The panel under the texts, on a screen of that size.
    SDL_Rect backdrop(const SDL_Surface& screen) const;
    const std::string& hints() const { return m_hints; }
    // The hints with the keys the pause and the leave are bound to: the
    // designed line with the game's own keys, the keys given otherwise.
    static std::string hintsFor(const Bindings& bindings);

    static const char* const kBanner;
    static const char* const kHints;

private:
    std::string m_hints;
};

#endif
