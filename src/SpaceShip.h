// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SPACESHIP_H
#define KORVATH_SPACESHIP_H

// A ship of either side: a grid of character cells read from a shape file,
// each with armour that shots wear down, with a heart cell (the ship lives as
// long as it has armour), weapon mounts, shield cells and laser cells. The
// player's ship (Ally) and the enemy ships (Foe) derive from it.

#include <SDL.h>

#include <string>
#include <vector>

class GameEvents;
class HitManager;
class MissionClock;
enum class GameEventKind;
struct ShipShape;

// The coordinates of one cell.
struct Actor {
    Uint16 idY;
    Uint16 idX;
};

// One laser cell and the colour of its beam.
struct Laser {
    Uint16 idY;
    Uint16 idX;
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
};

class SpaceShip {
public:
    SpaceShip();
    explicit SpaceShip(bool ally);
    virtual ~SpaceShip();

    // Replaces the whole ship by the one in the shape file at path, undamaged.
    virtual void loadShape(std::string path);
    // CPU need: one per cell, the mounts' costs, 30 per shield cell.
    virtual Uint32 countCPU();
    // Draws the standing cells, the shield ring and the laser beams.
    virtual void draw(SDL_Surface* screen);
    // One volley of a weapon identifier from the standing mounts, if reloaded.
    virtual void fire(int weapId);
    // One frame of hits on the shield or the armour, and shield regeneration.
    virtual void update();

    void giveHitManager(HitManager* theHitManager);
    // Where the ship records its volleys, hits, break-ups and death; none by default.
    void giveEventList(GameEvents* events);
    // The mission's clock, which the reload and shield timers read from now
    // on; not owned. A ship never handed one reads the platform's ticks.
    void giveClock(MissionClock* clock);
    void setPos(Sint16 x, Sint16 y);
    SDL_Rect* getPos();
    SDL_Rect* getHitBox();
    // Pixel centre of the heart cell (only x and y carry meaning).
    SDL_Rect getHeartPos();
    // True while the heart cell has armour.
    bool getIsAlive();
    // Frees both grids and empties the role lists.
    void destroyTabs();
    bool hasShield();
    bool hasWeapon(int weapId);
    // Shield maximum and regeneration delay from the shield cells still standing.
    void resetShields();
    // Breaks away every armoured cell no longer linked to the heart as debris.
    void integrity();

    Uint16 getShH() const { return m_shH; }
    Uint16 getShW() const { return m_shW; }
    Uint16 getHeartX() const { return m_heartX; }
    Uint16 getHeartY() const { return m_heartY; }
    bool isAllySide() const { return m_ally; }
    // Character and armour of a cell; ' ' and 0 outside the grid.
    char cellAt(Uint16 row, Uint16 col) const;
    Uint8 armourAt(Uint16 row, Uint16 col) const;
    Uint8** getSolid() { return m_solid; }
    const std::vector<Actor>& getMounts(int weapId) const;
    const std::vector<Actor>& getShields() const { return m_shields; }
    const std::vector<Laser>& getLasers() const { return m_lasers; }
    Uint16 getShieldLeft() const { return m_shieldLeft; }
    Uint16 getShieldMax() const { return m_shieldMax; }
    Uint32 getShieldLast() const { return m_shieldLast; }
    Uint32 getShieldDelay() const { return m_shieldDelay; }

    SpaceShip(const SpaceShip&) = delete;
    SpaceShip& operator=(const SpaceShip&) = delete;

protected:
    Uint16 m_heartX;
    Uint16 m_heartY;
    const bool m_ally;
    SDL_Rect m_pos;
    Uint16 m_shH;
    Uint16 m_shW;
    char** m_shape;
    Uint8** m_solid;
    HitManager* m_hiter;
    std::vector<Actor> m_act[9];
    Uint32 m_loading[9];
    Uint16 m_shieldLeft;
    Uint16 m_shieldMax;
    Uint32 m_shieldLast;
    Uint32 m_shieldDelay;
    std::vector<Actor> m_shields;
    std::vector<Laser> m_lasers;
    GameEvents* m_events;
    MissionClock* m_clock;

    // The time the ship's timers read: its clock's, else the platform's ticks.
    Uint32 clockNow() const;

private:
    // Steps of loadShape: the grids and the role lists from the shape as read.
    void clearShape();
    void fillCells(const ShipShape& shape);
    void takeRoles(const ShipShape& shape);
    void addShieldCell(Uint16 i, Uint16 j);
    // Steps of draw and update.
    Uint8 shieldLevel() const;
    void drawCells(SDL_Surface* screen, Uint8 shieldLvl);
    void takeHits();
    void regenerateShield();
    // Records an event of this ship at its heart point.
    void recordAtHeart(GameEventKind kind, Uint32 count);
    // Cells of the shape, standing or not: the ship's size.
    Uint32 countCells() const;
};

#endif
