// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_WAVEMANAGER_H
#define KORVATH_WAVEMANAGER_H

// The enemy side of a mission: reads a planet's wave files one after the
// other, creates and places the enemy ships of each wave, moves and draws
// them, brings the next wave 3000 ms after one is destroyed, and tells when
// the mission is complete or lost. It also answers the guided weapons'
// searches for the live enemy nearest to the player.

#include <SDL.h>

#include <string>
#include <vector>

class Foe;
class GameEvents;
class HitManager;
class MissionClock;
class ModFiles;
enum class GameEventKind;

class WaveManager {
public:
    WaveManager();
    virtual ~WaveManager();

    // The overlay texts, then every ship of the wave.
    virtual void draw(SDL_Surface* screen);
    // One frame of the enemy side.
    virtual void update();
    // Destroys every enemy ship of the wave.
    virtual void clean();
    // True when no ship of the wave is alive.
    virtual bool allDead();
    virtual bool hasWon();
    virtual bool hasLost();
    // Reads the next wave file of the planet.
    virtual void nextWave();

    void giveHitManager(HitManager* theHitManager);
    // Where the wave manager and its ships record what happens; none by default.
    void giveEventList(GameEvents* events);
    // The mission's clock, which the wait between waves reads from now on and
    // every enemy ship created is handed; not owned. The wait the constructor
    // started on the platform's ticks is taken over to the clock's time. A
    // wave manager never handed one reads the platform's ticks.
    void giveClock(MissionClock* clock);
    // Back to the start of a mission: no ships, waiting for wave 1.
    void reset();
    void setPlanet(std::string planet);
    std::vector<Foe*>* getFoes();
    // Heart point of the live enemy nearest to the point (x -10000 if none).
    SDL_Rect nearestFromPoint(SDL_Rect pos_ref);
    // Heart point of the live enemy nearest to the horizontal line through
    // the point (x -10000 if none).
    SDL_Rect nearestFromAxe(SDL_Rect pos_ref);

    // For a test flight, beside the designed steps: after reset, the next
    // wave read is wave first, the earlier ones skipped (1 skips none). A
    // planet whose wave first cannot be read is complete at once, as one
    // whose first wave file is missing.
    void startAtWave(Uint16 first);
    // For a continue: back to the start of that wave, its ships gone, the
    // wave read at the next update without the pause between waves, as a
    // mission's first wave is.
    void restartAt(Uint16 wave);
    // Whether the mission has read a wave since reset: one complete without
    // it fought nothing.
    bool hasReadWave() const { return m_lvl > m_skipped; }
    // For a test flight: an enemy ship that gets past the right edge leaves
    // the wave, deleted, instead of losing the mission, so the wave can
    // still be destroyed. Off after construction; reset leaves it as it is.
    void letEscapesLeave(bool leave) { m_escapesLeave = leave; }
    // While held, a wave destroyed or left empty is not followed by the
    // next: with escapes that leave, a ship lost would otherwise see the
    // waves drain away to "Mission accomplie !". Off after construction.
    void holdWaves(bool hold) { m_wavesHeld = hold; }
    // The enemy ships that have left so since reset, for a mission that
    // makes each of them cost the player something.
    Uint32 escapesLetGo() const { return m_escapesLetGo; }

    // Where the wave and shape files are read from once mods are read: a
    // mod's files in place of the campaign's, a mod planet's shared enemies;
    // not owned, nullptr (the default) for the designed paths.
    void lookUpFilesIn(const ModFiles* files) { m_files = files; }

    Uint16 getLvl() const { return m_lvl; }
    std::string getPlanet() const { return m_planet; }

    WaveManager(const WaveManager&) = delete;
    WaveManager& operator=(const WaveManager&) = delete;

protected:
    Uint16 m_lvl;
    Uint32 m_chrono;
    bool m_allDead;
    bool m_complete;
    bool m_gameLost;
    std::string m_planet;
    HitManager* m_hiter;
    std::vector<Foe*> m_escadron;
    GameEvents* m_events;
    MissionClock* m_clock;
    // The waves skipped by startAtWave since reset.
    Uint16 m_skipped = 0;
    bool m_escapesLeave = false;
    bool m_wavesHeld = false;
    const ModFiles* m_files = nullptr;
    Uint32 m_escapesLetGo = 0;

private:
    // Removes the ships that have got past the right edge, when they leave.
    void dropEscaped();
    // The time the wait between waves reads: the clock's, else the platform's ticks.
    Uint32 clockNow() const;
    void recordEvent(GameEventKind kind, Sint16 x, Sint16 y, Uint32 count, Uint32 size);
};

#endif
