#ifndef KORVATH_GAME_H
#define KORVATH_GAME_H

// The game object: owns the player's ship, the pilot profile, the hit manager,
// the wave manager and the input, and holds the window. It sets up the
// platform and runs the main cycle: hangar, mission, recording of the outcome.

#include "Ally.h"
#include "Control/Input.h"
#include "HitManager.h"
#include "Score.h"
#include "WaveManager.h"

#include <SDL.h>

#include <string>

struct HangarIndex;

class Game {
public:
    Game();
    virtual ~Game();

    // Window, caption and random seed; false when the platform cannot start.
    bool init();
    // Hangar, mission, victory and loot, save; until the hangar answers "Quit".
    void run();
    // The hangar: the chosen level's header line, or "Quit".
    std::string menu();
    // One mission on the planet; true when won with the player's ship alive.
    bool rush(std::string planet);
    // Draws the "GAME OVER" banner.
    void printGameOver();

    // The pieces of the game, for programs that watch a game as it runs (an
    // autopilot, a benchmark).
    Ally& getPlayer() { return m_player; }
    WaveManager& getWaver() { return m_waver; }
    HitManager& getHiter() { return m_hiter; }
    Score& getScore() { return m_score; }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    // Hangar steps.
    void fitSelections(const HangarIndex& index);
    void loadSelectedShip(HangarIndex& index);
    void showFreePointer();
    // The hangar's frames; true when left by Return with a ship the pilot may fly.
    bool runHangar(HangarIndex& index);
    void navigateHangar(HangarIndex& index);
    bool pilotCanDrive(const HangarIndex& index);
    void drawHangar(const HangarIndex& index, bool canDrive);

    // Mission steps.
    void startMission(const std::string& planet);
    void hideAndCapturePointer();
    void fireHeldWeapons();
    void aimGuidedWeapons();
    void drawMission();
    // Clears the mission and waits for Escape's release; true when won alive.
    bool endMission();

    SDL_Surface* m_screen;
    Ally m_player;
    Score m_score;
    HitManager m_hiter;
    WaveManager m_waver;
    Input m_input;
    Uint16 m_lvlSelect;
    Uint16 m_shipSelect;
    Uint16 m_pSelect;
};

#endif
