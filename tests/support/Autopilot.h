// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_AUTOPILOT_H
#define KORVATH_TESTS_AUTOPILOT_H

// Plays the game through its scripted input, as a simple player would. In the
// hangar it picks the wanted level and ship by their names on the screen and
// presses Return; in a mission it steers the ship toward the row of the
// nearest live enemy with Space held, and presses Escape once "Mission
// accomplie !" shows, or once the mission is lost. After the wanted number of
// missions it presses Escape in the hangar, which ends the game.

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Game;

// The keys the autopilot presses: the game's own by default, or those of a
// player who rebound them.
struct AutopilotKeys {
    int leave = SDLK_ESCAPE;
    int nextLevel = SDLK_DOWN;
    int nextShip = SDLK_RIGHT;
    int launch = SDLK_RETURN;
    int fireAll = SDLK_SPACE;
};

struct MissionResult {
    std::string planet;
    std::string ship;
    bool complete = false;   // "Mission accomplie !" was shown
    bool lost = false;       // the ship died or an enemy got through
    bool escaped = false;    // an enemy got through (the ship may still live)
    unsigned frames = 0;     // mission frames until the autopilot left
    unsigned wave = 0;       // the number of the wave flown when it left
    unsigned hullStart = 0;  // armoured cells of the player's ship at the start
    unsigned hullLeft = 0;   // and when the autopilot left
    bool couldDrive = false; // the hangar said "Yes" for the ship
};

struct Sortie {
    std::string planet; // the level's name as in its header line
    std::string ship;   // the ship's name as in the ship index
};

class Autopilot {
public:
    // Installs itself on the fake platform's flip hook; reset the fake
    // platform first. Flies the sorties in order through the hangar, then
    // quits from it. A mission is left after maxMissionFrames at the latest.
    Autopilot(Game& game, std::vector<Sortie> sorties, unsigned maxMissionFrames = 20000);
    // Only flies, for a mission started with Game::rush: leaves it after
    // missionFrames frames, whether it is complete, lost or neither.
    Autopilot(Game& game, unsigned missionFrames);
    ~Autopilot();

    // Called after the autopilot's own step of every frame shown, with the
    // frame's number: the fake platform has one flip hook, which the
    // autopilot holds, so a test watches the run through this one.
    void watch(std::function<void(unsigned)> watcher) { m_watcher = std::move(watcher); }
    // Moves the ship at most this many pixels a frame from now on (24, a
    // quick hand on a mouse, unless told): a slower hand reaches fewer rows.
    void steerAtMost(int pixelsPerFrame) { m_maxStep = pixelsPerFrame; }
    // Presses these keys from now on.
    void useKeys(const AutopilotKeys& keys) { m_keys = keys; }

    const std::vector<MissionResult>& results() const { return m_results; }
    // True when a hangar did not offer the wanted level or ship.
    bool lostInHangar() const { return m_lostInHangar; }

    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

private:
    void afterFrame(unsigned frame);
    void hangarStep(unsigned next);
    void missionStep(unsigned next);
    void leaveMission(unsigned next);
    unsigned hullCells();

    Game& m_game;
    AutopilotKeys m_keys;
    std::function<void(unsigned)> m_watcher;
    std::vector<Sortie> m_sorties;
    std::vector<MissionResult> m_results;
    unsigned m_maxMissionFrames;
    int m_maxStep = 24;
    size_t m_current = 0;
    bool m_inMission = false;
    bool m_leaving = false;
    bool m_lostInHangar = false;
    bool m_flyOnly = false;
    bool m_launching = false;
    unsigned m_hangarFrames = 0;
};

#endif
