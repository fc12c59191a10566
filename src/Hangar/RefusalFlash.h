// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_REFUSALFLASH_H
#define KORVATH_HANGAR_REFUSALFLASH_H

// The flash of the refusal line in the hangar: Return on a ship the pilot may
// not fly lights the line up for a moment, so the player's eye goes to why.

class RefusalFlash {
public:
    // Hangar frames the line stays lit, about three quarters of a second.
    static constexpr unsigned kFrames = 45;

    // A refused Return: lit from this frame on, afresh if already lit.
    void start() { m_left = kFrames; }
    // Whether the line is lit in this frame; each call is one frame.
    bool next();
    // Out, as when the hangar opens or the ship changes.
    void stop() { m_left = 0; }

private:
    unsigned m_left = 0;
};

#endif
