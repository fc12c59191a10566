// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/InputAndJoy.h"

#include "Text/Tr.h"

#include <iostream>

namespace {

// Adds one joystick to the keyboard and mouse polling of Input. The constructor opens the device
// and sizes the axis and button lists from it; each poll then offers every event to
// handleBaseEvent first and passes on what it refuses to applyJoystickEvent, which updates the
// lists. The getters read only these lists, so they report the state as of the last poll.
constexpr int kJoystickIndex = 0;
constexpr int kDeadZone = 3600;

enum Controleur { kNoControleur = 0, kKeyboardMouse = 1, kJoystick = 2 };

// A count the platform reports as negative (an error) means none.
int countOrNone(int count) {
    // A negative count cast to std::size_t would ask for a huge list.
    return count > 0 ? count : 0;
}

// Only joystick 0 is open; an event naming another joystick, or an axis or
// button this one does not have, is dropped rather than written outside the
// lists.
void applyJoystickEvent(const SDL_Event& event, int seuil, std::vector<int>& axes,
                        std::vector<bool>& boutons) {
    switch (event.type) {
    case SDL_JOYAXISMOTION:
        if (event.jaxis.which == kJoystickIndex && event.jaxis.axis < axes.size()) {
            const int value = event.jaxis.value;
            const bool outsideDeadZone = value > seuil || value < -seuil;
            // A value outside the dead zone is kept whole, not shifted down: 3600 gives 0, 3601
            // gives 3601.
            axes[event.jaxis.axis] = outsideDeadZone ? value : 0;
        }
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (event.jbutton.which == kJoystickIndex && event.jbutton.button < boutons.size()) {
            boutons[event.jbutton.button] = (event.type == SDL_JOYBUTTONDOWN);
        }
        break;
    default:
        break; // balls and hats are not read
    }
}

} // namespace

InputAndJoy::InputAndJoy()
    : m_manette(nullptr), m_nbAxes(0), m_nbBoutons(0), m_controleurType(kNoControleur),
      m_seuil(kDeadZone) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        std::cout << tr("Problème lors de l'initialisation du matériel pour les manettes : ")
                  << SDL_GetError() << std::endl;
        // The main controller stays kNoControleur here and both lists stay empty, so the getters
        // answer with their fallback values.
        return;
    }
    // Has joystick changes delivered through the event queue, which is where updateEvenements
    // reads them.
    SDL_JoystickEventState(SDL_ENABLE);
    m_manette = SDL_JoystickOpen(kJoystickIndex);
    if (m_manette == nullptr) {
        std::cout << tr("Manette non démarrée : ") << SDL_GetError() << std::endl;
        setMainControleur(kKeyboardMouse);
        return;
    }
    // Must follow the opening: setMainControleur refuses the joystick while m_manette is null.
    setMainControleur(kJoystick);
    m_nbAxes = countOrNone(SDL_JoystickNumAxes(m_manette));
    m_nbBoutons = countOrNone(SDL_JoystickNumButtons(m_manette));
    m_axeValue.assign(static_cast<std::size_t>(m_nbAxes), 0);
    m_boutonValue.assign(static_cast<std::size_t>(m_nbBoutons), false);
}

InputAndJoy::~InputAndJoy() {
    if (m_manette != nullptr) {
        SDL_JoystickClose(m_manette);
        m_manette = nullptr;
    }
}

// Replaces the loop of Input instead of calling it, because that loop would empty the queue and
// lose the joystick events.
void InputAndJoy::updateEvenements() {
    beginPoll();
    while (SDL_PollEvent(&m_evenements) != 0) {
        if (!handleBaseEvent(m_evenements)) {
            applyJoystickEvent(m_evenements, m_seuil, m_axeValue, m_boutonValue);
        }
    }
    endPoll();
}

int InputAndJoy::getAxeValue(Uint8 axeID) const {
    if (axeID < m_axeValue.size()) {
        return m_axeValue[axeID];
    }
    std::cout << trf("Axe numéro %1 non-éxistant.", {std::to_string(static_cast<int>(axeID))})
              << std::endl;
    // No stored position can be -1, since the dead zone turns such small values into 0.
    return -1;
}

bool InputAndJoy::getBoutonPad(Uint8 bouton) const {
    if (bouton < m_boutonValue.size()) {
        return m_boutonValue[bouton];
    }
    std::cout << trf("Bouton numéro %1 non-éxistant.", {std::to_string(static_cast<int>(bouton))})
              << std::endl;
    return false;
}

void InputAndJoy::setMainControleur(int type) {
    // A refused type, 0 included, leaves the current choice unchanged without a message.
    const bool joystickReady = (type == kJoystick && m_manette != nullptr);
    if (type == kKeyboardMouse || joystickReady) {
        m_controleurType = type;
    }
}

int InputAndJoy::getMainCtrl() const {
    return m_controleurType;
}
