#ifndef KORVATH_HANGARSCREEN_H
#define KORVATH_HANGARSCREEN_H

// The hangar's three text panels: the ship panel (top-left quarter: name, CPU
// need, whether the pilot may fly it), the level panel (right half: the chosen
// level entry's lines) and the pilot panel (bottom-left quarter: name,
// victories, CPU capacity, shield and weapons unlocked).

#include <SDL.h>

#include <string>
#include <vector>

class Score;

class HangarScreen {
public:
    explicit HangarScreen(SDL_Surface* screen);

    // Ship name, "CPU needed :" and its counter, "Can be driven :" Yes / No.
    void drawShipPanel(const std::string& shipName, Uint32 cpuNeed, bool canDrive) const;
    // Every line of the level entry, its header line first.
    void drawLevelPanel(const std::vector<std::string>& entry) const;
    // The pilot's name, victories, CPU capacity, shield and weapon unlocks.
    void drawPilotPanel(Score& pilot) const;

    // The value as six decimal digits from x0 on, most significant first; a
    // million or more shows its last six digits.
    void drawCounter(Sint16 x0, Sint16 y, Uint32 value) const;

private:
    struct Colour {
        Uint8 r;
        Uint8 g;
        Uint8 b;
        Uint8 a;
    };
    static const Colour kWhite;
    static const Colour kGreen;
    static const Colour kRed;

    void drawText(Sint16 x, Sint16 y, const std::string& text, const Colour& colour) const;
    // A yes/no answer: green when true, red when false.
    void drawAnswer(Sint16 x, Sint16 y, bool answer, const char* yes, const char* no) const;

    SDL_Surface* m_screen;
};

#endif
