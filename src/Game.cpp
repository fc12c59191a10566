#include "Game.h"

#include "HangarIndex.h"
#include "HangarScreen.h"

#include <SDL_gfxPrimitives.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr int kWindowDepth = 32;
// The practice level: winning it counts no victory and grants no loot.
const std::string kPracticePlanet = "Tutoriel";
const std::string kQuit = "Quit";

// The planet name of a level's header line: without its ">" marker and the
// separator after it. A line too short for both gives an empty name.
std::string planetOfHeader(const std::string& header) {
    return header.size() > 2 ? header.substr(2) : std::string();
}

constexpr int kNoKey = -1;
constexpr Uint8 kNoButton = 0;
// The weapon identifiers a ship can mount and a pilot unlock.
constexpr int kFirstWeapon = 1;
constexpr int kLastWeapon = 8;

// Where the ship is shown in the hangar.
constexpr Sint16 kPreviewX = 50;
constexpr Sint16 kPreviewY = 100;
constexpr Uint32 kHangarFrameDelay = 16;

// The hangar's lists and the window regions whose clicks select in them: the
// ship panel is the top-left quarter, the pilot panel the bottom-left quarter,
// the level panel the right half.
enum class HangarList { Ship, Pilot, Level };

// One navigation test of a hangar frame: a pressed key (or a second one), or
// a mouse button pressed over the list's panel, steps its list by one.
struct NavigationControl {
    HangarList list;
    bool forward;
    int key;
    int otherKey;
    Uint8 button;
};

// In the order they are tested each frame; each acts on what the ones before
// it left.
constexpr NavigationControl kNavigation[] = {
    {HangarList::Ship, true, SDLK_RIGHT, kNoKey, SDL_BUTTON_LEFT},
    {HangarList::Ship, false, SDLK_LEFT, kNoKey, SDL_BUTTON_RIGHT},
    {HangarList::Pilot, true, SDLK_d, kNoKey, SDL_BUTTON_LEFT},
    {HangarList::Pilot, false, SDLK_a, SDLK_q, SDL_BUTTON_RIGHT},
    {HangarList::Level, true, SDLK_DOWN, kNoKey, SDL_BUTTON_LEFT},
    {HangarList::Level, false, SDLK_UP, kNoKey, SDL_BUTTON_RIGHT},
};

// One fire control of a mission: held, it fires its weapon identifier in
// every frame. Space fires them all.
struct FireControl {
    int weapId;
    Uint8 button;
    int key;
};

// In the order the weapons are fired each frame.
constexpr FireControl kFireControls[] = {
    {1, SDL_BUTTON_LEFT, kNoKey}, {2, SDL_BUTTON_RIGHT, kNoKey}, {4, kNoButton, SDLK_a},
    {5, kNoButton, SDLK_z},       {3, kNoButton, SDLK_e},        {6, kNoButton, SDLK_r},
    {7, kNoButton, SDLK_t},       {8, kNoButton, SDLK_y},
};
constexpr int kFireAll = SDLK_SPACE;

// Missions run at most one frame every 16 ms: sleep in 2 ms steps while at
// most 11 ms have passed, then watch the clock until 16 have.
constexpr Uint32 kFrameSpan = 15;
constexpr Uint32 kSleepSpan = 11;
constexpr Uint32 kSleepStep = 2;

// Waits out the rest of a mission frame begun at lastFresh; returns the
// time at which the next frame begins. Each turn reads the clock once, and
// that one reading decides both whether to go on and whether to sleep.
Uint32 waitForNextFrame(Uint32 lastFresh) {
    for (;;) {
        const Uint32 elapsed = SDL_GetTicks() - lastFresh;
        if (elapsed > kFrameSpan) {
            break;
        }
        if (elapsed <= kSleepSpan) {
            SDL_Delay(kSleepStep);
        }
    }
    return SDL_GetTicks();
}

// Whether the pointer lies over a list's panel. The window's middle lines
// belong to no panel.
bool overPanel(HangarList list, int x, int y, const SDL_Surface& screen) {
    const int halfW = screen.w / 2;
    const int halfH = screen.h / 2;
    switch (list) {
    case HangarList::Ship:
        return x < halfW && y < halfH;
    case HangarList::Pilot:
        return x < halfW && y > halfH;
    case HangarList::Level:
        return x > halfW;
    }
    return false;
}

// Whether this frame's poll asks for the control's step.
bool navigationAsked(const NavigationControl& control, const Input& input,
                     const SDL_Surface& screen) {
    return input.getToucheInstant(control.key) ||
           (control.otherKey != kNoKey && input.getToucheInstant(control.otherKey)) ||
           (input.getBoutonSourisInstant(control.button) &&
            overPanel(control.list, input.getX(), input.getY(), screen));
}

// One step along a list of size entries, wrapping at both ends.
Uint16 stepSelection(Uint16 selection, std::size_t size, bool forward) {
    if (forward) {
        ++selection;
        return selection < size ? selection : 0;
    }
    --selection;
    return selection < size ? selection : static_cast<Uint16>(size - 1);
}

// A selection left beyond the end of a list that has become shorter.
Uint16 fitSelection(Uint16 selection, std::size_t size) {
    return selection < size ? selection : 0;
}

} // namespace

Game::Game() : m_screen(nullptr), m_lvlSelect(0), m_shipSelect(0), m_pSelect(0) {}

Game::~Game() {
    if (m_screen != nullptr) {
        SDL_FreeSurface(m_screen);
        m_screen = nullptr;
    }
}

bool Game::init() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::cout << "Impossible d'initialiser la SDL: " << SDL_GetError() << std::endl;
        return false;
    }
    std::atexit(SDL_Quit);
    SDL_WM_SetCaption("Korvath", nullptr);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_screen =
        SDL_SetVideoMode(kWindowWidth, kWindowHeight, kWindowDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (m_screen == nullptr) {
        std::cout << "Bug à l'initialisation: " << SDL_GetError() << std::endl;
        return false;
    }
    m_waver.giveHitManager(&m_hiter);
    m_player.giveHitManager(&m_hiter);
    return true;
}

void Game::run() {
    for (;;) {
        const std::string msg = menu();
        if (msg == kQuit) {
            return;
        }
        const std::string planet = planetOfHeader(msg);
        const bool won = rush(planet) && planet != kPracticePlanet;
        if (won) {
            m_score.addVictory();
            m_score.giveLoot(planet);
        }
        m_score.save();
    }
}

void Game::printGameOver() {
    stringRGBA(m_screen, 12, 30, "GAME OVER", 255, 255, 255, 255);
}

// The hangar: picks a level, a ship and a pilot until Return launches the
// mission, or Escape or a close request leaves the game.
std::string Game::menu() {
    HangarIndex index = HangarIndex::read();
    if (index.hasEmptyList()) {
        std::cout << "Problème de lecture d'un index." << std::endl;
        return kQuit;
    }
    fitSelections(index);
    loadSelectedShip(index);
    m_score.load(index.playerNames[m_pSelect]);
    showFreePointer();
    const bool launch = runHangar(index);
    return launch ? index.levelDetail[m_lvlSelect].front() : kQuit;
}

void Game::fitSelections(const HangarIndex& index) {
    m_lvlSelect = fitSelection(m_lvlSelect, index.levelDetail.size());
    m_shipSelect = fitSelection(m_shipSelect, index.shipNames.size());
    m_pSelect = fitSelection(m_pSelect, index.playerNames.size());
}

// Loads the selected ship afresh, undamaged, for the preview; its CPU need is
// computed the first time it is shown in a visit.
void Game::loadSelectedShip(HangarIndex& index) {
    m_player.loadShape("Ships/" + index.shipNames[m_shipSelect] + ".txt");
    m_player.setPos(kPreviewX, kPreviewY);
    if (index.shipCpu[m_shipSelect] == 0) {
        index.shipCpu[m_shipSelect] = m_player.countCPU();
    }
}

void Game::showFreePointer() {
    m_input.placerPtr(m_screen);
    m_input.afficherPointeur(true);
    m_input.capturerPointeur(false);
}

// Return launches only on a ship the pilot could fly in the frame before, so
// the first frame of a visit never launches.
bool Game::runHangar(HangarIndex& index) {
    bool loop = true;
    bool launch = false;
    bool canDrive = false;
    while (loop) {
        m_input.updateEvenements();
        loop = !(m_input.terminer() || m_input.getToucheHeld(SDLK_ESCAPE));
        if (loop && m_input.getToucheHeld(SDLK_RETURN) && canDrive) {
            loop = false;
            launch = true;
        }
        navigateHangar(index);
        canDrive = pilotCanDrive(index);
        drawHangar(index, canDrive);
        SDL_Flip(m_screen);
        SDL_Delay(kHangarFrameDelay);
    }
    return launch;
}

void Game::navigateHangar(HangarIndex& index) {
    for (const NavigationControl& control : kNavigation) {
        if (!navigationAsked(control, m_input, *m_screen)) {
            continue;
        }
        switch (control.list) {
        case HangarList::Ship:
            m_shipSelect = stepSelection(m_shipSelect, index.shipNames.size(), control.forward);
            loadSelectedShip(index);
            break;
        case HangarList::Pilot:
            m_pSelect = stepSelection(m_pSelect, index.playerNames.size(), control.forward);
            m_score.load(index.playerNames[m_pSelect]);
            break;
        case HangarList::Level:
            m_lvlSelect = stepSelection(m_lvlSelect, index.levelDetail.size(), control.forward);
            break;
        }
    }
}

// The pilot may fly the ship when its CPU capacity covers the ship's need and
// it has unlocked the shield and every weapon the ship mounts.
bool Game::pilotCanDrive(const HangarIndex& index) {
    if (index.shipCpu[m_shipSelect] > m_score.getCpuLoad()) {
        return false;
    }
    if (m_player.hasShield() && !m_score.hasShield()) {
        return false;
    }
    for (int weapId = kFirstWeapon; weapId <= kLastWeapon; ++weapId) {
        if (m_player.hasWeapon(weapId) && !m_score.hasWeapon(weapId)) {
            return false;
        }
    }
    return true;
}

void Game::drawHangar(const HangarIndex& index, bool canDrive) {
    const HangarScreen hangar(m_screen);
    SDL_FillRect(m_screen, nullptr, 0);
    m_player.draw(m_screen);
    hangar.drawShipPanel(index.shipNames[m_shipSelect], index.shipCpu[m_shipSelect], canDrive);
    hangar.drawLevelPanel(index.levelDetail[m_lvlSelect]);
    hangar.drawPilotPanel(m_score);
}

// One mission on the planet, until Escape or a close request; winning or
// losing only changes what is shown.
// cppcheck-suppress passedByValue ; the mission keeps its own copy of the name
bool Game::rush(std::string planet) {
    startMission(planet);
    Uint32 lastFresh = SDL_GetTicks();
    hideAndCapturePointer();
    while (!m_input.terminer() && !m_input.getToucheHeld(SDLK_ESCAPE)) {
        m_input.updateEvenements();
        m_player.scroll(m_input.getYRel());
        fireHeldWeapons();
        m_player.enableThruster(m_waver.hasWon());
        m_player.update();
        m_waver.update();
        aimGuidedWeapons();
        m_hiter.update();
        drawMission();
        SDL_Flip(m_screen);
        lastFresh = waitForNextFrame(lastFresh);
    }
    return endMission();
}

// The player's ship just beyond the right edge, at mid-height, from where it
// glides in; no shot of an earlier mission; the wave manager waiting for the
// planet's first wave.
void Game::startMission(const std::string& planet) {
    m_player.setPos(static_cast<Sint16>(m_screen->w), static_cast<Sint16>(m_screen->h / 2));
    m_hiter.clean();
    m_waver.reset();
    m_waver.setPlanet(planet);
}

void Game::hideAndCapturePointer() {
    m_input.placerPtr(m_screen);
    m_input.afficherPointeur(false);
    m_input.capturerPointeur(true);
}

// Fired whether or not the ship is alive or the mission complete: the ship's
// mounts and reload times decide what really leaves.
void Game::fireHeldWeapons() {
    const bool fireAll = m_input.getToucheHeld(kFireAll);
    for (const FireControl& control : kFireControls) {
        const bool held =
            fireAll ||
            (control.button != kNoButton && m_input.getBoutonSourisHeld(control.button)) ||
            (control.key != kNoKey && m_input.getToucheHeld(control.key));
        if (held) {
            m_player.fire(control.weapId);
        }
    }
}

// The targets of the guided weapons fired in the next frame: the enemy
// nearest to the player's heart, the one nearest to its row, and the heart
// itself for the enemies' shots.
void Game::aimGuidedWeapons() {
    const SDL_Rect heart = m_player.getHeartPos();
    m_hiter.setNearPt(m_waver.nearestFromPoint(heart));
    m_hiter.setNearAxe(m_waver.nearestFromAxe(heart));
    m_hiter.setNearAlly(heart);
}

void Game::drawMission() {
    SDL_FillRect(m_screen, nullptr, 0);
    m_waver.draw(m_screen);
    m_player.draw(m_screen);
    m_hiter.draw(m_screen);
    if (!m_player.getIsAlive() || m_waver.hasLost()) {
        printGameOver();
    }
}

// The hangar ends on Escape held, so the mission hands over only once Escape
// is released.
bool Game::endMission() {
    const bool victory = m_waver.hasWon();
    m_hiter.clean();
    m_waver.clean();
    while (m_input.getToucheHeld(SDLK_ESCAPE)) {
        m_input.updateEvenements();
    }
    return m_player.getIsAlive() && victory;
}
