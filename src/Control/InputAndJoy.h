// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_INPUTANDJOY_H
#define KORVATH_CONTROL_INPUTANDJOY_H

// The joystick-capable input: the keyboard and mouse of Input, plus the first
// joystick of the system with its axes (with a dead zone) and buttons, and the
// choice of the main controller.

#include "Control/Input.h"

#include <vector>

class InputAndJoy : public Input {
public:
    InputAndJoy();
    ~InputAndJoy() override;

    // One poll: keyboard, mouse and joystick events together.
    void updateEvenements() override;

    // Axis position, 0 inside the dead zone; -1 and a message for no such axis.
    int getAxeValue(Uint8 axeID) const;
    // Button held; false and a message for no such button.
    bool getBoutonPad(Uint8 bouton) const;
    // 1 keyboard and mouse, 2 joystick (only when one is open).
    void setMainControleur(int type);
    int getMainCtrl() const;
    // How many axes and buttons the open pad has (0 without one).
    int getNbAxes() const { return m_nbAxes; }
    int getNbBoutons() const { return m_nbBoutons; }
    // The open pad, for the state the events do not keep (its cross as a hat).
    SDL_Joystick* getManette() const { return m_manette; }

protected:
    SDL_Joystick* m_manette;
    int m_nbAxes;
    int m_nbBoutons;
    int m_controleurType;
    const int m_seuil;
    std::vector<int> m_axeValue;
    std::vector<bool> m_boutonValue;
};

#endif
