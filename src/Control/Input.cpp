// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control/Input.h"

#include "Text/Tr.h"

#include <algorithm>
#include <iostream>

namespace {

// Below the space, and Delete: what Backspace, Tab, Return and Escape give.
constexpr Uint16 kFirstPrintable = 0x20;
// Character 0, which a key press carries while the platform's translation is off, fails the first
// test below, so nothing is typed then; 'a' (0x61) passes both.
constexpr Uint16 kDelete = 0x7F;

bool isPrintable(Uint16 character) {
    return character >= kFirstPrintable && character != kDelete;
}

} // namespace

Input::Input()
    : m_evenements(), m_touchesHeld(), m_boutonsSourisHeld(), m_x(0), m_y(0), m_xRel(0), m_yRel(0),
      m_terminer(false), m_relativeMouse(false), m_windowHalfHeight(0), m_windowHalfWidth(0),
      m_focusLost(false) {
    // The number printed is SDLK_LAST, the constant that also sizes m_touchesHeld.
    std::cout << trf("Il y a %1 touches sur le clavier.", {std::to_string(SDLK_LAST)}) << std::endl;
}

Input::~Input() = default;

// Clears only what describes a single poll. Held keys and buttons, the pointer's position and the
// close request carry over, since they change only when an event says so.
void Input::beginPoll() {
    m_xRel = 0;
    m_yRel = 0;
    m_touchesInstant.clear();
    m_boutonsSourisInstant.clear();
    m_focusLost = false;
    m_typed.clear();
}

void Input::endPoll() {
    if (m_relativeMouse) {
        // Done once the queue is empty, so that the next poll measures motion from the centre
        // again. The centre is kept in picture pixels and SDL wants window pixels: at scale 2, 640
        // becomes 640 * 2560 / 1280 = 1280.
        SDL_WarpMouse(static_cast<Uint16>(m_map.toWindowX(m_windowHalfWidth)),
                      static_cast<Uint16>(m_map.toWindowY(m_windowHalfHeight)));
    }
}

bool Input::handleBaseEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        const int key = event.key.keysym.sym;
        // A key code outside the table (no SDL 1.2 key is) is dropped.
        if (key >= 0 && key < SDLK_LAST) {
            m_touchesHeld[key] = true;
            // The list keeps a press whose release comes in the same poll, when the held table
            // already reads false again.
            m_touchesInstant.push_back(key);
        }
        if (isPrintable(event.key.keysym.unicode)) {
            m_typed.push_back(event.key.keysym.unicode);
        }
        return true;
    }
    case SDL_KEYUP: {
        const int key = event.key.keysym.sym;
        if (key >= 0 && key < SDLK_LAST) {
            m_touchesHeld[key] = false;
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (m_relativeMouse) {
            // While captured, motion is the distance from the centre, and m_x and m_y keep their
            // last values. Nothing is summed: the pointer is recentred only in endPoll, so the
            // latest position already holds the travel so far. In an unscaled window 1280 wide, x
            // = 650 gives 650 - 640 = 10.
            m_xRel = m_map.toPictureX(event.motion.x) - m_windowHalfWidth;
            m_yRel = m_map.toPictureY(event.motion.y) - m_windowHalfHeight;
        } else {
            m_x = m_map.toPictureX(event.motion.x);
            m_y = m_map.toPictureY(event.motion.y);
            m_xRel = event.motion.xrel;
            m_yRel = event.motion.yrel;
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
        // Extra buttons of some mice (8 and above) have no entry: dropped.
        if (event.button.button < 8) {
            m_boutonsSourisHeld[event.button.button] = true;
            m_boutonsSourisInstant.push_back(event.button.button);
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button < 8) {
            m_boutonsSourisHeld[event.button.button] = false;
        }
        return true;
    case SDL_QUIT:
        m_terminer = true;
        return true;
    case SDL_ACTIVEEVENT:
        // The pointer leaving the window is no loss: only the keyboard's focus
        // going elsewhere, or the window being minimised.
        if (event.active.gain == 0 &&
            (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0) {
            m_focusLost = true;
        }
        return true;
    default:
        return false;
    }
}

void Input::updateEvenements() {
    beginPoll();
    // The result of handleBaseEvent is ignored here, so an event it does not handle is taken off
    // the queue and dropped.
    while (SDL_PollEvent(&m_evenements) != 0) {
        handleBaseEvent(m_evenements);
    }
    endPoll();
}

bool Input::focusLost() const {
    return m_focusLost;
}

bool Input::terminer() const {
    return m_terminer;
}

void Input::afficherPointeur(bool reponse) const {
    SDL_ShowCursor(reponse ? SDL_ENABLE : SDL_DISABLE);
}

// The pointer does not move until the next endPoll. placerPtr must have set the centre by then, or
// the pointer is sent to the picture's top-left corner.
void Input::capturerPointeur(bool reponse) {
    m_relativeMouse = reponse;
}

bool Input::getToucheHeld(int touche) const {
    // The range tests come first, so a code outside the table reads as not held and never indexes
    // the array.
    return touche >= 0 && touche < SDLK_LAST && m_touchesHeld[touche];
}

bool Input::getBoutonSourisHeld(Uint8 bouton) const {
    return bouton < 8 && m_boutonsSourisHeld[bouton];
}

bool Input::getToucheInstant(int touche) const {
    return std::find(m_touchesInstant.begin(), m_touchesInstant.end(), touche) !=
           m_touchesInstant.end();
}

bool Input::getBoutonSourisInstant(Uint8 bouton) const {
    return std::find(m_boutonsSourisInstant.begin(), m_boutonsSourisInstant.end(), bouton) !=
           m_boutonsSourisInstant.end();
}

bool Input::mouvementSouris() const {
    return m_xRel != 0 || m_yRel != 0;
}

int Input::getX() const {
    return m_x;
}
int Input::getY() const {
    return m_y;
}
int Input::getXRel() const {
    return m_xRel;
}
int Input::getYRel() const {
    return m_yRel;
}

void Input::placerPtr(SDL_Surface* activWindow) {
    // Without a surface the previous centre stays in use.
    if (activWindow == nullptr) {
        return;
    }
    m_windowHalfWidth = activWindow->w / 2;
    m_windowHalfHeight = activWindow->h / 2;
}

int Input::getWinHalfH() const {
    return m_windowHalfHeight;
}
int Input::getWinHalfW() const {
    return m_windowHalfWidth;
}
