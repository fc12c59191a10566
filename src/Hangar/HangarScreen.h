// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_HANGARSCREEN_H
#define KORVATH_HANGAR_HANGARSCREEN_H

// The hangar's three text panels: the ship panel (top-left quarter: name, CPU
// need, whether the pilot may fly it), the level panel (right half: the chosen
// level entry's lines) and the pilot panel (bottom-left quarter: name,
// victories, CPU capacity, shield and weapons unlocked). Around them, in
// places where none of their texts lie: why a ship or a planet is refused,
// the ship's equipment, and the hint line of the help.

#include "Screens/TextColour.h"

#include <SDL.h>

#include <string>
#include <vector>

class Score;
class ShipExtent;
struct EquipmentLine;

class HangarScreen {
public:
    explicit HangarScreen(SDL_Surface* screen);

    // Ship name, "CPU needed :" and its counter, "Can be driven :" Yes / No.
    void drawShipPanel(const std::string& shipName, Uint32 cpuNeed, bool canDrive) const;
    // Every line of the level entry, its header line first.
    void drawLevelPanel(const std::vector<std::string>& entry) const;
    // The pilot's name, victories, CPU capacity, shield and weapon unlocks.
    void drawPilotPanel(Score& pilot) const;

    // The hint line of the free lower area, at (50, 690): the keys of the
    // help and of a new pilot. A ship tall enough to reach that row pushes it
    // right of its drawing, or off the screen when the left half has no room.
    void drawHelpHint(const ShipExtent& ship) const;
    // Why the pilot may not fly the ship, in amber, or in red while flashing
    // after a refused Return; nothing for an empty reason. Right of "Can be
    // driven :" and its answer, on that row, with a second row beside "CPU
    // needed :" for a longer reason: rows the preview never reaches, unless a
    // shape long enough to come round the 16-bit coordinates pushes them
    // further right. What the left half cannot hold ends in "...".
    void drawRefusalReason(const std::string& reason, bool flashing, const ShipExtent& ship) const;
    // Why the planet cannot be flown, in the level panel's free rows: one
    // row below the entry's entryLines lines, a second one for a longer
    // reason; amber, or red while flashing. Rows past the window's bottom
    // are not drawn.
    void drawPlanetRefusal(const std::string& reason, bool flashing, std::size_t entryLines) const;
    // The ship's equipment at x 50, from just below the ship's drawing (its
    // shield ring included) down to the pilot panel, which it never reaches;
    // beside the drawing instead when a tall ship leaves more rows there. The
    // lines that do not fit end in "...". What the pilot lacks is red.
    void drawEquipment(const std::vector<EquipmentLine>& lines, const ShipExtent& ship) const;

    // Which mod the ship and the level entry come from, "mod : NAME", in the
    // row above each panel's first line, where nothing else is drawn; nothing
    // for the campaign's (an empty name).
    void drawModOrigins(const std::string& shipMod, const std::string& levelMod) const;
    // The text of a mod's name there.
    static std::string modOrigin(const std::string& mod);

    static const char* const kHelpHint;

    // The value as six decimal digits from x0 on, most significant first; a
    // million or more shows its last six digits.
    void drawCounter(Sint16 x0, Sint16 y, Uint32 value) const;

private:
    using Colour = TextColour;
    static const Colour kWhite;
    static const Colour kGreen;
    static const Colour kRed;
    static const Colour kAmber;
    static const Colour kHint;

    void drawText(Sint16 x, Sint16 y, const std::string& text, const Colour& colour) const;
    // The x of "Can be driven :"'s answer, and of the refusal right of it.
    static Sint16 canDriveAnswerX();
    static int reasonX();
    // How many characters fit from x to the right edge of the ship panel's
    // half, short of the level panel.
    std::size_t charsUpToHalf(int x) const;
    // A yes/no answer: green when true, red when false.
    void drawAnswer(Sint16 x, Sint16 y, bool answer, const char* yes, const char* no) const;

    SDL_Surface* m_screen;
};

#endif
