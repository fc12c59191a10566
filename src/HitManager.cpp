// SPDX-License-Identifier: GPL-3.0-or-later
#include "HitManager.h"

#include "Shot.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"
#include "Text/Tr.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace {

// The point a guided weapon of the player's side aims at; the enemy side's
// guided weapons always aim at the player's heart.
enum class Aim { none, nearest, sameRow };

// One mount's volley: creates the row's shots and hands each, in order, to
// the hit manager.
using Volley = void (*)(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect& target);

struct WeaponRow {
    Volley volley;
    Aim aim;
    unsigned int decay;
};

void fireNothing(HitManager&, Sint16, Sint16, bool, const SDL_Rect&) {}

// A single straight shot of kind T.
template <class T> void fireOne(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    hits.addShot(new T(x, y, ally));
}

// A single shot of kind T aimed at the target point.
template <class T>
void fireAimed(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect& target) {
    hits.addShot(new T(x, y, target.x, target.y, ally));
}

// Nine sparks fanning out from one point, top to bottom.
void fireDisper(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    for (Sint16 vy = -4; vy <= 4; ++vy) {
        hits.addShot(new Disper(x, y, vy, ally));
    }
}

// The upward shot of the pair first, then the downward one.
void fireBrexit(HitManager& hits, Sint16 x, Sint16 y, bool ally, const SDL_Rect&) {
    hits.addShot(new Brexit(x, y, true, ally));
    hits.addShot(new Brexit(x, y, false, ally));
}

// Indexed by weapon identifier. 0 is the debris piece, which is never fired.
constexpr WeaponRow weaponTable[] = {
    {fireNothing, Aim::none, 0},             // 0 Part
    {fireOne<Gun>, Aim::none, 256},          // 1 Gun
    {fireOne<Cutter>, Aim::none, 272},       // 2 Cutter
    {fireDisper, Aim::none, 200},            // 3 Disper
    {fireAimed<Photo>, Aim::nearest, 100},   // 4 ProtoSeeker
    {fireAimed<Missile>, Aim::sameRow, 800}, // 5 Missile Launcher
    {fireBrexit, Aim::none, 106},            // 6 Brexit Launcher
    {fireOne<Hecto>, Aim::none, 350},        // 7 Hecto Combustion
    {fireOne<Sniper>, Aim::none, 700},       // 8 Sniper Rifle
};
constexpr int weaponCount = sizeof(weaponTable) / sizeof(weaponTable[0]);

// Reload time reported for an identifier outside the table.
constexpr unsigned int unknownDecay = 16;

// How many shots ahead of the one in hand a walk of the list fetches.
constexpr std::size_t prefetchDistance = 8;

// Where aimed shots go before the first targets arrive: far left of the
// window, as when no enemy is alive.
constexpr SDL_Rect noTarget = {-10000, 0, 0, 0};

// Deletes the shots front to back and empties the list.
void deleteAll(std::deque<Shot*>& shots) {
    while (!shots.empty()) {
        delete shots.front();
        shots.pop_front();
    }
}

// A shot of the other side inside the hit box meets the shield: its shield
// damage, once.
Sint32 absorbed(Shot* shot, bool isAlly, const SDL_Rect& hitbox) {
    return (shot->getIsAlly() != isAlly && shot->isIn(hitbox)) ? shot->takeDegat() : 0;
}

// A shot of the other side inside the hit box meets the armour; true when it
// found armour on its path and struck it.
bool strikes(Shot* shot, bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
             const SDL_Rect& hitbox) {
    return shot->getIsAlly() != isAlly && shot->isIn(hitbox) &&
           shot->damageSolid(solid, dimH, dimW, hitbox);
}

} // namespace

HitManager::HitManager()
    : m_window{0, 0, 1280, 720}, m_nearPt(noTarget), m_nearAxe(noTarget), m_nearAlly(noTarget),
      m_index(m_window), m_indexed(0), m_front(nullptr), m_movesAtIndex(Shot::movesMade()) {}

HitManager::~HitManager() {
    deleteAll(m_shots);
}

void HitManager::draw(SDL_Surface* screen) {
    std::size_t tail = 0;
    if (indexHolds()) {
        tail = m_indexed;
        // The shots dead at the last update stay dead and draw nothing.
        const std::size_t alive = m_aliveAtUpdate.size();
        for (std::size_t i = 0; i < alive; ++i) {
            if (i + prefetchDistance < alive) {
                __builtin_prefetch(m_aliveAtUpdate[i + prefetchDistance]);
            }
            Shot* shot = m_aliveAtUpdate[i];
            if (shot->getExist()) {
                shot->draw(screen);
            }
        }
    }
    for (std::size_t i = tail; i < m_shots.size(); ++i) {
        m_shots[i]->draw(screen);
    }
}

void HitManager::addShot(Shot* tir) {
    if (m_shots.empty()) {
        // The places are counted afresh from the front.
        forgetIndex();
        m_front = tir;
    }
    m_index.addAppended(tir->getIsAlly(), tir->getX(), tir->getY(),
                        static_cast<Uint32>(m_shots.size()));
    m_shots.push_back(tir);
}

void HitManager::triggerWeapon(int weapId, Sint16 x, Sint16 y, bool ally) {
    if (weapId < 0 || weapId >= weaponCount) {
        return;
    }
    const WeaponRow& row = weaponTable[weapId];
    SDL_Rect target = noTarget;
    switch (row.aim) {
    case Aim::nearest:
        target = ally ? m_nearPt : m_nearAlly;
        break;
    case Aim::sameRow:
        target = ally ? m_nearAxe : m_nearAlly;
        break;
    case Aim::none:
        break;
    }
    row.volley(*this, x, y, ally, target);
}

Sint32 HitManager::absorb(bool isAlly, Uint16 /*dimH*/, Uint16 /*dimW*/, const SDL_Rect& hitbox) {
    const std::vector<Uint32>& near = shotsNear(isAlly, hitbox);
    return std::accumulate(near.begin(), near.end(), Sint32{0},
                           [this, isAlly, &hitbox](Sint32 total, Uint32 place) {
                               return total + absorbed(m_shots[place], isAlly, hitbox);
                           });
}

bool HitManager::colide(bool isAlly, Uint8** solid, Uint16 dimH, Uint16 dimW,
                        const SDL_Rect& hitbox) {
    // Only the oldest shot that finds armour strikes this frame; the others
    // inside the box are asked again on the next one.
    const std::vector<Uint32>& near = shotsNear(isAlly, hitbox);
    return std::any_of(near.begin(), near.end(), [&](Uint32 place) {
        return strikes(m_shots[place], isAlly, solid, dimH, dimW, hitbox);
    });
}

void HitManager::update() {
    dropSpentFront();
    moveAndIndex();
}

// Shots are removed only from the front, so the list drains in the order the
// shots were made.
void HitManager::dropSpentFront() {
    while (!m_shots.empty() && !m_shots.front()->isIn(m_window)) {
        delete m_shots.front();
        m_shots.pop_front();
    }
}

// Every shot moves, dead ones too; those that left the window die. The live
// ones are indexed where they now stand, until the next update.
void HitManager::moveAndIndex() {
    m_index.clear();
    m_aliveAtUpdate.clear();
    // The shots lie all over the heap: the next few are fetched while one
    // moves.
    auto ahead = m_shots.begin();
    for (std::size_t i = 0; i < prefetchDistance && ahead != m_shots.end(); ++i) {
        ++ahead;
    }
    Uint32 place = 0;
    for (Shot* shot : m_shots) {
        if (ahead != m_shots.end()) {
            __builtin_prefetch(*ahead);
            ++ahead;
        }
        shot->update();
        if (shot->isIn(m_window)) {
            m_index.add(shot->getIsAlly(), shot->getX(), shot->getY(), place);
            m_aliveAtUpdate.push_back(shot);
        } else {
            shot->setExist(false);
        }
        ++place;
    }
    m_index.finish();
    m_indexed = m_shots.size();
    m_front = m_shots.empty() ? nullptr : m_shots.front();
    m_movesAtIndex = Shot::movesMade();
}

void HitManager::clean() {
    deleteAll(m_shots);
    forgetIndex();
}

bool HitManager::indexHolds() const {
    return m_shots.size() == m_indexed + m_index.appended() &&
           (m_shots.empty() || m_shots.front() == m_front) && Shot::movesMade() == m_movesAtIndex;
}

void HitManager::forgetIndex() {
    m_index.clear();
    m_aliveAtUpdate.clear();
    m_indexed = 0;
    m_front = nullptr;
    m_movesAtIndex = Shot::movesMade();
}

// The shots the index finds near the hit box, in list order; or, when it
// does not hold, the whole list.
const std::vector<Uint32>& HitManager::shotsNear(bool isAlly, const SDL_Rect& hitbox) {
    m_near.clear();
    if (indexHolds()) {
        m_index.collect(!isAlly, hitbox, m_near);
        return m_near;
    }
    for (std::size_t i = 0; i < m_shots.size(); ++i) {
        m_near.push_back(static_cast<Uint32>(i));
    }
    return m_near;
}

unsigned int HitManager::getDecay(unsigned int weapId) {
    if (weapId >= static_cast<unsigned int>(weaponCount)) {
        std::cout << tr("getDecay : Bug cher ami !") << std::endl;
        return unknownDecay;
    }
    return weaponTable[weapId].decay;
}

void HitManager::setNearPt(SDL_Rect nearPt) {
    m_nearPt = nearPt;
}

void HitManager::setNearAxe(SDL_Rect nearAxe) {
    m_nearAxe = nearAxe;
}

void HitManager::setNearAlly(SDL_Rect nearAlly) {
    m_nearAlly = nearAlly;
}
