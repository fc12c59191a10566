// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HITMANAGER_H
#define KORVATH_HITMANAGER_H

// The hit manager owns every live shot of a mission, of both sides, the debris
// of broken ships included. Ships fire through it and ask it, once a frame,
// what struck their shield (absorb) or their armour (colide); the mission loop
// moves, culls and draws the shots through it and tells it where the guided
// weapons aim. The queries look only at the shots near the hit box, through
// an index of where the live shots stood after the last move.

#include "Sim/ShotIndex.h"

#include <SDL.h>

#include <cstddef>
#include <deque>
#include <vector>

class Shot;

class HitManager {
public:
    HitManager();
    virtual ~HitManager();

    // Draws every shot in creation order (dead shots draw nothing).
    virtual void draw(SDL_Surface* screen);
    // Appends a shot at the back of the list and takes ownership of it.
    virtual void addShot(Shot* tir);
    // Creates the shots of one mount's volley of weapon weapId at (x, y).
    virtual void triggerWeapon(int weapId, Sint16 x, Sint16 y, bool ally);
    // Shield query: spends every shot of the other side inside the hit box and
    // returns the sum of their shield damages.
    virtual Sint32 absorb(bool isAlly, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox);
    // Armour query: the oldest shot of the other side inside the hit box that
    // finds armour on its path damages the grid; true when one did.
    virtual bool colide(bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
                        const SDL_Rect& hitbox);
    // One frame: prunes spent shots from the front, moves all, culls those
    // that left the window.
    virtual void update();
    // Deletes every shot.
    virtual void clean();

    // Reload time of a weapon identifier, in milliseconds.
    unsigned int getDecay(unsigned int weapId);
    void setNearPt(SDL_Rect nearPt);
    void setNearAxe(SDL_Rect nearAxe);
    void setNearAlly(SDL_Rect nearAlly);

    const std::deque<Shot*>& getShots() const { return m_shots; }
    SDL_Rect getNearPt() const { return m_nearPt; }
    SDL_Rect getNearAxe() const { return m_nearAxe; }
    SDL_Rect getNearAlly() const { return m_nearAlly; }

    HitManager(const HitManager&) = delete;
    HitManager& operator=(const HitManager&) = delete;

protected:
    SDL_Rect m_window;
    std::deque<Shot*> m_shots;
    SDL_Rect m_nearPt;
    SDL_Rect m_nearAxe;
    SDL_Rect m_nearAlly;

private:
    // Steps of update.
    void dropSpentFront();
    void moveAndIndex();
    // Whether the index accounts for every place of the list and where its
    // shots stand: false when the list was changed, or a shot moved, behind
    // the hit manager's back; the queries and the drawing then walk it whole.
    bool indexHolds() const;
    void forgetIndex();
    // The places, in list order, of every shot of the other side that may be
    // inside the hit box.
    const std::vector<Uint32>& shotsNear(bool isAlly, const SDL_Rect& hitbox);

    // Where the shots are, by side: the live ones as at the last update, by
    // bucket, and those added since.
    ShotIndex m_index;
    // How many places of the list the last update covered, and the front shot
    // when the places were counted.
    std::size_t m_indexed;
    const Shot* m_front;
    // How many moves shots had made when the places were counted: a shot
    // moved since (by a hand other than update's) may stand anywhere.
    Uint32 m_movesAtIndex;
    // The shots alive at the last update, in list order: the others draw nothing.
    std::vector<Shot*> m_aliveAtUpdate;
    // The answer of shotsNear, kept to spare an allocation per query.
    std::vector<Uint32> m_near;
};

#endif
