// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_HELPOVERLAY_H
#define KORVATH_SCREENS_HELPOVERLAY_H

// The help, over the hangar or the mission (which stands still under it):
// the controls as they are bound now (keys, mouse buttons and, when one is
// connected, the pad), how a mission is won and lost, what loot, CPU and the
// shield mean, and where the saves and the recordings live. F1 or H closes
// it, and so does Escape, which then leaves nothing else.

#include "Screens/Overlay.h"

#include <SDL.h>

#include <string>
#include <vector>

class Bindings;
struct Binding;

class HelpOverlay : public Overlay {
public:
    // The texts are made once, from the bindings as they are now; the
    // recordings' folder is named beside the saves' folder.
    HelpOverlay(const Bindings& bindings, bool padConnected, const std::string& savesFolder);

    // False once Help is pressed again.
    bool update(const Controls& controls) override;
    // A dark panel over the screen below, then the texts.
    void draw(SDL_Surface* screen) const override;
    bool closesOnLeave() const override { return true; }

    struct Line {
        Sint16 x;
        Sint16 y;
        std::string text;
        bool heading;
    };
    const std::vector<Line>& lines() const { return m_lines; }

    // The Saves folder of a game started here, in full.
    static std::string currentSavesFolder();
    // A key by its platform name ("Return", "F1"), a mouse button or a pad
    // control in words.
    static std::string bindingName(const Binding& binding);

    static const char* const kTitle;

private:
    void addControls(const Bindings& bindings, bool padConnected);
    void addRules(const std::string& savesFolder);
    void addLine(Sint16 x, int& y, const std::string& text, bool heading = false);

    std::vector<Line> m_lines;
};

#endif
