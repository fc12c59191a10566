// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_INPUT_H
#define KORVATH_CONTROL_INPUT_H

// The only reader of the platform's event queue. One poll a frame
// (updateEvenements) updates the held keys and mouse buttons, the lists of
// what was pressed during that poll, the pointer's position or motion, and the
// sticky close request. It can hide, show and capture the pointer. While a
// prompt that takes text has the platform translate keys (see
// Control/TextEntry.h), each poll also keeps the characters the keys typed.

#include "Control/PointerMap.h"

#include <SDL.h>

#include <vector>

class Input {
public:
    Input();
    virtual ~Input();

    // One poll: empties the event queue into the state below.
    virtual void updateEvenements();

    bool terminer() const;
    // The window lost the keyboard's focus or was minimised during the last poll.
    bool focusLost() const;
    void afficherPointeur(bool reponse) const;
    void capturerPointeur(bool reponse);
    bool getToucheHeld(int touche) const;
    bool getBoutonSourisHeld(Uint8 bouton) const;
    bool getToucheInstant(int touche) const;
    bool getBoutonSourisInstant(Uint8 bouton) const;
    // The characters typed during the last poll, in the order of their key
    // presses, as the keyboard's layout and Shift or Caps Lock made them
    // (the key events' Unicode characters; none unless the platform's
    // translation is on). Keys that type no character, and control
    // characters such as Backspace's and Return's, are left to the keys.
    const std::vector<Uint16>& typedCharacters() const { return m_typed; }
    // The keys and mouse buttons that went down during the last poll, in
    // their order.
    const std::vector<int>& keysPressed() const { return m_touchesInstant; }
    const std::vector<int>& mouseButtonsPressed() const { return m_boutonsSourisInstant; }
    bool mouvementSouris() const;
    int getX() const;
    int getY() const;
    int getXRel() const;
    int getYRel() const;
    // Takes the capture centre from the window's size.
    void placerPtr(SDL_Surface* activWindow);
    int getWinHalfH() const;
    int getWinHalfW() const;
    // Where the picture lies in a scaled window: positions are read in the
    // picture's pixels, and the captured pointer is held at its centre.
    void setPointerMap(const PointerMap& map) { m_map = map; }

    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

protected:
    // Handles one keyboard, mouse or close event; false if it was none of them.
    bool handleBaseEvent(const SDL_Event& event);
    void beginPoll();
    void endPoll();

    SDL_Event m_evenements;
    bool m_touchesHeld[SDLK_LAST];
    std::vector<int> m_touchesInstant;
    bool m_boutonsSourisHeld[8];
    std::vector<int> m_boutonsSourisInstant;
    int m_x;
    int m_y;
    int m_xRel;
    int m_yRel;
    bool m_terminer;
    bool m_relativeMouse;
    int m_windowHalfHeight;
    int m_windowHalfWidth;
    bool m_focusLost;
    PointerMap m_map;
    // Emptied at the start of each poll, as the instant lists are.
    std::vector<Uint16> m_typed;
};

#endif
